#include "platform/platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace wr {
namespace {

namespace fs = std::filesystem;

std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

struct FileDataFolderTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() /
                   ("wordreef-data-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    FileDataFolderTest() { fs::remove_all(dir); }
    ~FileDataFolderTest() override { fs::remove_all(dir); }
};

TEST_F(FileDataFolderTest, AWriteReplacesTheFileWholeAndLeavesNothingBeside) {
    FileDataFolder folder(dir);
    EXPECT_FALSE(folder.Exists("playerInfo.dat"));
    EXPECT_FALSE(folder.Read("playerInfo.dat"));
    const Bytes first{'o', 'l', 'd'}, second{'n', 'e', 'w', '!'};
    folder.Write("playerInfo.dat", first);
    folder.Write("playerInfo.dat", second);
    EXPECT_EQ(folder.Read("playerInfo.dat"), second);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    EXPECT_TRUE(folder.Rename("playerInfo.dat", "kept.dat"));
    EXPECT_EQ(folder.Read("kept.dat"), second);
    EXPECT_TRUE(folder.Delete("kept.dat"));
    EXPECT_FALSE(folder.Delete("kept.dat"));
}

TEST_F(FileDataFolderTest, AFailedWriteThrowsAndKeepsTheOldFile) {
    FileDataFolder folder(dir);
    const Bytes old{'o', 'l', 'd'};
    folder.Write("playerInfo.dat", old);
    fs::create_directory(dir / "playerInfo.dat.tmp");  // the temporary file cannot be made
    EXPECT_THROW(folder.Write("playerInfo.dat", Bytes{'n', 'e', 'w'}), DataFolderError);
    EXPECT_EQ(folder.Read("playerInfo.dat"), old);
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
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(log.warnings[0].rfind("Analytics not written: ", 0), 0u);
}

TEST(DocumentsFolder, IsReadFromTheDesktopsUserDirs) {
    const std::filesystem::path home = "/home/mia";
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

TEST(Random, WholeNumbersStayBelowTheUpperBoundAndRealsWithinBothEnds) {
    SystemRandom random(7);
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
    scripted.PushInt(5);
    scripted.PushReal(9.f);
    EXPECT_EQ(scripted.Range(0, 10), 5);
    EXPECT_EQ(scripted.Range(0.f, 2.f), 2.f);  // kept within the range asked for
    EXPECT_EQ(scripted.Range(2, 10), 2);       // out of script: the lower bound
    scripted.PushInt(10);
    EXPECT_THROW(scripted.Range(0, 10), std::out_of_range);
}

}  // namespace
}  // namespace wr
