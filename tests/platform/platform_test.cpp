/*
 * Runs the platform layer's file, settings, analytics and random-number code against known input
 * and checks the exact result. The file tests work in a real directory under the system's
 * temporary path, which their fixture removes before and after each test. They use real links,
 * pipes, locks, child processes and a file size limit, so they depend on POSIX behaviour. The
 * analytics and random tests need no directory, as they use an in-memory folder, a capturing log,
 * a seeded source and a scripted one. Failures are expected as exceptions, empty optionals, false
 * or a logged warning, depending on the call.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace wr {
namespace {

namespace fs = std::filesystem;

std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

struct FileDataFolderTest : ::testing::Test {
    // The process id and test name keep parallel runs apart. This initialiser can ask for the
    // current test because gtest builds the fixture while that test is current.
    fs::path dir = fs::temp_directory_path() /
                   ("wordreef-data-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of a run that crashed under the same process id go first, so a test starts with no
    // directory at all and whatever it needs has to be made.
    FileDataFolderTest() { fs::remove_all(dir); }
    ~FileDataFolderTest() override { fs::remove_all(dir); }
};

TEST_F(FileDataFolderTest, AWriteReplacesTheFileWholeAndLeavesNothingBeside) {
    FileDataFolder folder(dir);
    EXPECT_FALSE(folder.Exists("playerInfo.dat"));
    // Reading a missing file gives an empty optional, not an exception.
    EXPECT_FALSE(folder.Read("playerInfo.dat"));
    const Bytes first{'o', 'l', 'd'}, second{'n', 'e', 'w', '!'};
    folder.Write("playerInfo.dat", first);
    folder.Write("playerInfo.dat", second);
    EXPECT_EQ(folder.Read("playerInfo.dat"), second);
    // Two writes to one name must leave one directory entry; a temporary file left by either would
    // raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    EXPECT_TRUE(folder.Rename("playerInfo.dat", "kept.dat"));
    EXPECT_EQ(folder.Read("kept.dat"), second);
    EXPECT_TRUE(folder.Delete("kept.dat"));
    // Deleting what is already gone answers false and does not throw.
    EXPECT_FALSE(folder.Delete("kept.dat"));
}

// The files of the folder, by name.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    // Directory iteration has no specified order, so the names are sorted to compare with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

// Files can grow to `bytes` at most while it lives, as on a disk that is nearly full.
struct FullDisk {
    // The limit and the signal handler belong to the whole process, so any file written while this
    // object lives is affected. Keep its scope to the one write under test.
    explicit FullDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        // Only the soft limit drops. The hard limit stays, which lets the destructor raise the
        // soft one again without special rights.
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
        // A write past the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write fails with an error that the code under test can report.
        oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old);
        // The limit is lifted before the old handler returns, so at no moment can the small limit
        // meet the default signal action.
        std::signal(SIGXFSZ, oldSignal);
    }
    rlimit old{};
    void (*oldSignal)(int);
};

TEST_F(FileDataFolderTest, AFailedWriteThrowsAndKeepsTheOldFile) {
    FileDataFolder folder(dir);
    const Bytes old{'o', 'l', 'd'};
    folder.Write("playerInfo.dat", old);
    {
        // With 4 bytes allowed, the 100-byte save can begin but not finish, so it fails with part
        // of its data possibly on disk. The block ends before the checks, so they run with the
        // normal limit.
        FullDisk full(4);
        EXPECT_THROW(folder.Write("playerInfo.dat", Bytes(100, 'n')), DataFolderError);
    }
    EXPECT_EQ(folder.Read("playerInfo.dat"), old);
    // The partly written temporary file must be gone too, or it would appear in this list.
    EXPECT_EQ(Names(dir), std::vector<std::string>{"playerInfo.dat"});
}

TEST_F(FileDataFolderTest, AWriteNeverGoesThroughALink) {
    FileDataFolder folder(dir);
    // This path lies beside the test directory, not in it, so the fixture does not remove it and
    // the test does so at its end.
    const fs::path elsewhere = dir.string() + "-elsewhere";
    folder.Write("elsewhere", Bytes{'k', 'e', 'e', 'p'});
    fs::rename(dir / "elsewhere", elsewhere);
    // Links where the temporary file of a fixed name was, and where the save file itself is.
    fs::create_symlink(elsewhere, dir / "playerInfo.dat.tmp");
    folder.Write("playerInfo.dat", Bytes{'n', 'e', 'w'});
    fs::create_symlink(elsewhere, dir / "other.dat");
    folder.Write("other.dat", Bytes{'n', 'e', 'w'});
    // Had either write followed its link, this file would now hold "new" in place of "keep".
    EXPECT_EQ(FileDataFolder(dir.parent_path()).Read(elsewhere.filename().string()),
              (Bytes{'k', 'e', 'e', 'p'}));
    // Replacing the directory entry drops the link itself, so the name now belongs to a regular
    // file.
    EXPECT_FALSE(fs::is_symlink(dir / "playerInfo.dat"));
    EXPECT_FALSE(fs::is_symlink(dir / "other.dat"));
    EXPECT_EQ(folder.Read("other.dat"), (Bytes{'n', 'e', 'w'}));
    fs::remove(elsewhere);
}

TEST_F(FileDataFolderTest, TwoWritersEachReplaceTheFileWholeAndAReaderNeverSeesAPart) {
    FileDataFolder folder(dir);
    // The two contents differ in length and in every byte, so a truncated or mixed file equals
    // neither.
    const Bytes first(3000, 'a'), second(5000, 'b');
    folder.Write("playerInfo.dat", first);
    // Two processes save over each other; each exits with the number of its failed writes.
    std::vector<pid_t> writers;
    for (const Bytes* bytes : {&first, &second}) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            FileDataFolder mine(dir);
            int failed = 0;
            for (int i = 0; i < 150; ++i) {
                try {
                    mine.Write("playerInfo.dat", *bytes);
                } catch (const DataFolderError&) {
                    ++failed;
                }
            }
            ::_exit(std::min(failed, 100));
        }
        writers.push_back(pid);
    }
    int reads = 0, partial = 0;
    for (int running = 2; running > 0;) {
        const std::optional<Bytes> read = folder.Read("playerInfo.dat");
        ++reads;
        // A missing file counts as partial too: the save was written before the fork, so from then
        // on a reader should find one whole version or the other.
        if (!read || (*read != first && *read != second)) ++partial;
        running = 0;
        for (pid_t pid : writers) running += ::waitpid(pid, nullptr, WNOHANG) == 0;
    }
    for (pid_t pid : writers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }
    EXPECT_EQ(partial, 0) << "of " << reads << " reads";
    EXPECT_EQ(Names(dir), std::vector<std::string>{"playerInfo.dat"});
}

TEST_F(FileDataFolderTest, OneHolderOfTheFolderWhichClearsTheTemporaryFilesOfKilledSaves) {
    // The first two names look like temporary files of a save: ".tmp" alone, or ".tmp-" with six
    // more characters. The last has eight characters after the dash and must survive.
    for (const char* name : {"playerInfo.dat.tmp", "playerInfo.dat.tmp-Xy12Zq", "playerInfo.dat",
                             "analytics.jsonl", "notes.tmp-too-long"}) {
        FileDataFolder(dir).Write(name, Bytes{'x'});
    }
    // Held by pointer so that reset() can destroy the holder in mid-test, which is what frees the
    // lock.
    auto first = std::make_unique<FileDataFolder>(dir);
    ASSERT_TRUE(first->Lock());
    // The list also shows that taking the lock adds no entry to the folder.
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"analytics.jsonl", "notes.tmp-too-long",
                                                    "playerInfo.dat"}));
    // The refusal holds within one process too, so the lock goes with the holding object and not
    // with the process.
    EXPECT_FALSE(FileDataFolder(dir).Lock());
    first.reset();
    EXPECT_TRUE(FileDataFolder(dir).Lock());
}

TEST_F(FileDataFolderTest, NothingInTheFolderTakesTheLocksPlaceOrFreesIt) {
    // What an earlier version's lock file may have become: a folder, a link, a link to nowhere.
    const fs::path target = dir.string() + "-target";
    const std::function<void()> makes[] = {
        [&] { fs::create_directories(dir / "wordreef.lock" / "inside"); },
        [&] {
            FileDataFolder(dir.parent_path()).Write(target.filename().string(), Bytes{'t'});
            fs::create_symlink(target, dir / "wordreef.lock");
        },
        [&] { fs::create_symlink(target, dir / "wordreef.lock"); }};
    for (size_t n = 0; n < std::size(makes); ++n) {
        SCOPED_TRACE(n);
        // Each round starts from an empty folder. The holder of the round before was destroyed at
        // the end of the loop body, so its lock is free again.
        fs::remove_all(dir);
        fs::create_directories(dir);
        makes[n]();
        FileDataFolder first(dir);
        ASSERT_TRUE(first.Lock());
        // Whatever a user deletes in the folder, a second copy stays out.
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
        EXPECT_FALSE(FileDataFolder(dir).Lock());
        // Removing the target after the second case is what makes the third case's link point
        // nowhere. Where no target exists, this does nothing.
        fs::remove(target);
    }
}

TEST_F(FileDataFolderTest, AFolderThatCannotBeUsedSaysWhy) {
    const fs::path file = dir / "a-file";
    FileDataFolder(dir).Write("a-file", Bytes{'x'});
    // The second path lies below a regular file, so no directory can be created there.
    const std::pair<fs::path, std::string> cases[] = {
        {file, file.string() + " is a file, not a folder"},
        {file / "below", (file / "below").string() + " does not exist and cannot be made"}};
    for (const auto& [path, why] : cases) {
        try {
            FileDataFolder(path).Lock();
            // Reached whenever no exception came, even if Lock() answered false: an unusable
            // folder must be told apart from one that is already held.
            ADD_FAILURE() << path << " was locked";
        } catch (const DataFolderError& e) {
            EXPECT_EQ(e.what(), why);
        }
    }
}

TEST_F(FileDataFolderTest, AFolderInThePlaceOfAFileExistsButCannotBeReadAndCanBeMovedAside) {
    fs::create_directories(dir / "playerInfo.dat");
    FileDataFolder folder(dir);
    // Exists() answers for any kind of entry while Read() wants a file, so a caller can notice the
    // obstacle and rename it out of the way.
    EXPECT_TRUE(folder.Exists("playerInfo.dat"));
    EXPECT_FALSE(folder.Read("playerInfo.dat"));
    EXPECT_TRUE(folder.Rename("playerInfo.dat", "aside"));
    EXPECT_FALSE(folder.Exists("playerInfo.dat"));
}

TEST(LocalAnalytics, AppendsOneJsonLinePerEventAndSurvivesAFullDisk) {
    MemoryDataFolder folder;
    CapturingLog log;
    LocalAnalytics analytics(folder, log);
    analytics.Send("passedList", {{"listNumber", int32_t{1}},
                                  {"totalGameTime", 12.5f},
                                  {"currentNumCoins", int32_t{40}},
                                  {"numOfRewards", int32_t{2}}});
    analytics.Send("passedList", {{"listNumber", int32_t{2}}});
    EXPECT_EQ(Text(*folder.Read("analytics.jsonl")),
              "{\"event\":\"passedList\",\"values\":{\"listNumber\":1,\"totalGameTime\":12.5,"
              "\"currentNumCoins\":40,\"numOfRewards\":2}}\n"
              "{\"event\":\"passedList\",\"values\":{\"listNumber\":2}}\n");

    folder.failWrites = true;
    analytics.Send("passedList", {{"listNumber", int32_t{3}}});
    // The failed write must not throw out of Send(); it shows up as one warning.
    ASSERT_EQ(log.warnings.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // reason after it open.
    EXPECT_EQ(log.warnings[0].rfind("Analytics not written: ", 0), 0u);
}

TEST(DocumentsFolder, IsReadFromTheDesktopsUserDirs) {
    const std::filesystem::path home = "/home/mia";
    // A leading $HOME is replaced by the given home, and an absolute path is taken as it is, even
    // without a final newline. No folder comes back when the value is the home itself, relative or
    // missing its closing quote, or when the documents key is absent.
    const struct {
        const char* userDirs;
        std::optional<std::filesystem::path> folder;
    } cases[] = {
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         home / "Dokumente"},
        {"XDG_DOCUMENTS_DIR=\"/srv/papers\"", "/srv/papers"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", std::nullopt},  // switched off
        {"XDG_DOCUMENTS_DIR=\"papers\"\n", std::nullopt},  // not a whole path
        {"XDG_DOCUMENTS_DIR=\"$HOME/cut off\n", std::nullopt},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentsFolderIn(c.userDirs, home), c.folder) << c.userDirs;
}

TEST_F(FileDataFolderTest, ASettingsFileIsReadOnlyWhenRegularAndOnlyItsStart) {
    fs::create_directories(dir);
    const std::string text = "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    FileDataFolder folder(dir);
    folder.Write("plain", Bytes(text.begin(), text.end()));
    // Ten times the limit, of which only the first kSettingsFileLimit bytes should come back.
    folder.Write("huge", Bytes(kSettingsFileLimit * 10, 'x'));
    fs::create_symlink(dir / "plain", dir / "link");
    fs::create_symlink("/dev/zero", dir / "zero");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directories(dir / "folder");
    // An empty string is the answer both for a missing file and for one of the wrong kind, so the
    // caller gets no error to handle.
    const struct {
        const char* name;
        std::string read;
    } cases[] = {
        {"plain", text},
        {"link", text},  // a link to a regular file is followed
        {"huge", std::string(kSettingsFileLimit, 'x')},
        {"zero", ""},  // endless
        {"pipe", ""},  // would wait for a writer
        {"folder", ""},
        {"missing", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadSettingsFile(dir / c.name), c.read) << c.name;
}

TEST(Random, WholeNumbersStayBelowTheUpperBoundAndRealsWithinBothEnds) {
    SystemRandom random(7);
    // Shows that the lower bound can really be drawn. With three possible values, 1000 draws
    // without a single 3 are practically impossible.
    bool sawLow = false;
    for (int i = 0; i < 1000; ++i) {
        const int n = random.Range(3, 6);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 6);
        sawLow = sawLow || n == 3;
        const float r = random.Range(-1.5f, 1.5f);
        EXPECT_GE(r, -1.5f);
        EXPECT_LE(r, 1.5f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(random.Range(4, 4), 4);  // an empty range answers its lower bound

    ScriptedRandom scripted;
    // Whole and real numbers wait in separate queues, and the argument types of Range() pick which
    // one is used.
    scripted.PushInt(5);
    scripted.PushReal(2.f);
    EXPECT_EQ(scripted.Range(0, 10), 5);
    EXPECT_EQ(scripted.Range(0.f, 2.f), 2.f);  // both ends included
    EXPECT_EQ(scripted.Range(4, 4), 4);        // an empty range draws nothing
    EXPECT_EQ(scripted.Range(1.f, 1.f), 1.f);
    EXPECT_EQ(scripted.fault(), "");
}

TEST(ScriptedRandom, ADrawNotScriptedOrOutsideTheRangeFailsWithTheRangeAsked) {
    // Whole-number ranges leave out their upper bound, so 10 fails in [0, 10), while real ranges
    // include theirs and it takes 10.5 to fail. The fourth case shows that a scripted whole number
    // does not serve a real draw.
    const struct {
        std::vector<int> ints;
        std::vector<float> reals;
        bool real;  // the draw asks for a real number in [lo, hi]
        int lo, hi;
        std::string failure;
    } cases[] = {
        {{}, {}, false, 2, 10, "no scripted whole number left for [2, 10)"},
        {{10}, {}, false, 0, 10, "scripted 10 outside [0, 10)"},
        {{-1}, {}, false, 0, 10, "scripted -1 outside [0, 10)"},
        {{4}, {}, true, 0, 10, "no scripted real number left for [0, 10]"},
        {{}, {10.5f}, true, 0, 10, "scripted 10.5 outside [0, 10]"},
        {{}, {-0.5f}, true, 0, 10, "scripted -0.5 outside [0, 10]"},
    };
    for (const auto& c : cases) {
        // A fresh source for each case, so neither unused values nor a recorded fault carry over.
        ScriptedRandom scripted;
        for (int v : c.ints) scripted.PushInt(v);
        for (float v : c.reals) scripted.PushReal(v);
        try {
            if (c.real)
                scripted.Range(float(c.lo), float(c.hi));
            else
                scripted.Range(c.lo, c.hi);
            ADD_FAILURE() << c.failure;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(e.what(), c.failure);
        }
        EXPECT_EQ(scripted.fault(), c.failure);  // kept for a caller whose error was caught
    }
}

TEST(ScriptedRandom, TheLowerBoundForUnscriptedDrawsIsAskedForAndStillEndsARepeatedDraw) {
    ScriptedRandom scripted;
    scripted.AnswerUnscriptedWithLowerBound();
    scripted.PushInt(1);
    EXPECT_EQ(scripted.Range(0, 2), 1);  // a scripted draw comes first
    EXPECT_EQ(scripted.Range(0, 2), 0);
    EXPECT_EQ(scripted.Range(0.25f, 0.5f), 0.25f);
    EXPECT_EQ(scripted.Range(3, 9), 3);  // another range starts the count again
    // Starts at 1 because the check just above already drew once from [3, 9).
    int draws = 1;
    try {
        while (scripted.Range(3, 9) == 3) ++draws;
        ADD_FAILURE() << "answered another number";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "unscripted draws of [3, 9) repeat without end");
    }
    // The draw that throws is not counted, so exactly this many lower-bound answers are given
    // before the next one fails. This turns a caller's endless redraw loop into an error.
    EXPECT_EQ(draws, ScriptedRandom::kUnscriptedRepeats);
}

}  // namespace
}  // namespace wr
