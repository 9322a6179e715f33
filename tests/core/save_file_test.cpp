/*
 * Tests saving and loading of the player records through the game manager, a fake data folder and
 * the binary encoding. Play fills the records, Save writes them to the file in the fake folder,
 * and Load reads them back, repairing short arrays, negative coins and missing slots on the way.
 * SaveToJson serves as the yardstick: two states count as equal when their JSON is equal. For
 * damaged or unusual files, the helpers decode a saved file into an object graph, alter it and
 * encode it again, so the result stays a well-formed stream with wrong content.
 */
#include "core/save_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/nrbf/reader.h"
#include "core/nrbf/writer.h"

namespace wr {
namespace {

constexpr char kFile[] = "playerInfo.dat";

// The manager is built from the fake's platform, so fake must be declared before gm; members are
// constructed in that order and destroyed in reverse. The destructor resets the manager's
// class-wide state so that nothing leaks into the next test.
class SaveFile : public ::testing::Test {
  protected:
    SaveFile() { gm.Awake(); }
    ~SaveFile() override { GameManager::ResetClassWide(); }

    // Three players; the first has been played: every kind of reward, a queue, changed lists.
    void Play() {
        // Records must exist and a slot must be chosen before GetPlayer can be dereferenced.
        gm.MakeNewUsers();
        gm.SetPlayer(1);
        User& u = *gm.GetPlayer();
        u.SetName("Zoë");
        u.AddCoins(250);
        u.AddEnergy(-7);
        u.AddTime(3.14159f);
        u.SetReviewMode(true);
        u.DecreaseReviewModeCount();
        // 329 is the last valid word index, as there are 330 words; -1 marks an empty place, here
        // both between and after real entries.
        u.SetPracticeWords(3, -1, 17, 329, -1);
        u.UnlockNextList(1);
        // Index 0 is list 1, which was passed on the line above, so the saved lists include one in
        // "review" and one "unlocked".
        u.SetListStatusToReview(0);
        // Runs through the values -1 to 5, so negative and positive statuses both reach the file.
        for (int i = 0; i < 330; ++i) u.SetPlayerWordStatus(i, i % 7 - 1);
        const DateTime t = DateTime::FromCivil(2026, 3, 1, 8, 30);
        u.AddReward(std::make_shared<CommonFish>("Green Fish Egg", 10, 30, t, t.AddSeconds(1)));
        u.AddReward(
            std::make_shared<PopularFish>("Clown Fish", 20, 60, t.AddSeconds(2), t.AddSeconds(3)));
        u.AddReward(std::make_shared<RareFish>("Clown Fish", 30, 90));
        u.AddReward(std::make_shared<UltraRareFish>("Shark Egg Done", 40, 120));
        u.AddReward(std::make_shared<LegendaryFish>("Mermaid Hungry", 50, 150));
        u.AddReward(std::make_shared<RewardDecor>("Castle Build", 100, 240, -300, 250));
        // A reward without a name and, on the next line, a time of another kind cover values that
        // could easily be lost on the way through the file.
        u.GetRewards()[2]->rewardName.reset();
        u.GetRewards()[3]->updateStartTime.kind = DateTimeKind::Utc;
        u.AddWordToPriorityQueue(7);
        u.AddWordToPriorityQueue(5);
        u.AddWordToPriorityQueue(12);
        // Only word 7 is lowered, which gives the queue entries differing priorities to store.
        for (int i = 0; i < 14; ++i) u.DecreaseWordPriority(7);
        gm.allUsers->at(1)->SetName("");
    }

    // The flags are fixed to false, so a comparison of two results depends on the player records
    // alone.
    nlohmann::ordered_json Records() const { return SaveToJson({gm.allUsers, false, false}); }

    FakePlatform fake;
    GameManager gm{fake.platform};
};

TEST_F(SaveFile, SaveThenLoadKeepsEveryStoredMember) {
    Play();
    const auto before = Records();
    ASSERT_TRUE(gm.Save());
    EXPECT_TRUE(fake.log.Contains("Save"));

    // A second manager starts without records, so what it holds after Load can only come from the
    // file.
    GameManager other(fake.platform);
    other.Load();
    EXPECT_EQ(SaveToJson({other.allUsers, false, false}), before);
    EXPECT_TRUE(fake.log.Contains("File Exists"));
    // The loaded records work with the platform: the name look-up and the clock.
    EXPECT_EQ(other.allUsers->at(1)->GetName(), "Empty");
    EXPECT_EQ(other.allUsers->at(0)->GetMinutesSinceLastSession(), 0);
}

TEST_F(SaveFile, TheTwoFlagsOfTheFileAreWrittenBackUnchanged) {
    // The file has no records but both flags set. Load then makes three records, and the flags
    // must survive that and the next Save.
    fake.dataFolder.files[kFile] = EncodePlayerData(std::nullopt, true, true);
    gm.Load();
    ASSERT_TRUE(gm.Save());
    const PlayerData data = DecodePlayerData(fake.dataFolder.files[kFile]);
    EXPECT_TRUE(data.isDataTransferedToUsers);
    EXPECT_TRUE(data.isRewardFixed);
    EXPECT_EQ(data.allUsers->size(), 3u);
}

TEST_F(SaveFile, ASwimmingDecorationComesBackWithoutItsPlace) {
    Play();
    auto decor = std::make_shared<SwimmingDecor>("Swimming Turtle", 60, 180);
    decor->myX = 40;
    decor->myY = 50;
    gm.GetPlayer()->AddReward(decor);
    // No Save is called here: adding the reward has already written the file. Had it not, the
    // decoration in memory would still be at 40, 50 and the checks on its place would fail.
    gm.Load();
    const auto& back = gm.allUsers->at(0)->GetRewards().back();
    EXPECT_EQ(back->ClassName(), "SwimmingDecor");
    EXPECT_EQ(back->GetCost(), 60);
    EXPECT_EQ(back->GetCreateDateTime(), decor->GetCreateDateTime());
    EXPECT_EQ(back->myX, 0);
    EXPECT_EQ(back->myY, 0);
}

TEST_F(SaveFile, AFirstStartWritesNoRecordsAndTheNextLoadMakesThreeFreshOnes) {
    gm.Load();  // no file: nothing happens
    EXPECT_FALSE(gm.allUsers.has_value());
    EXPECT_FALSE(fake.log.Contains("File Exists"));
    // With no records loaded, this writes a file that exists but holds none, which the next Load
    // has to tell apart from a missing file.
    ASSERT_TRUE(gm.Save());
    gm.Load();
    EXPECT_TRUE(fake.log.Contains("All Users is Null"));
    ASSERT_EQ(gm.allUsers->size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gm.allUsers->at(i)->GetSlot(), i + 1);
        EXPECT_EQ(gm.allUsers->at(i)->GetName(), "Empty");
    }
}

TEST_F(SaveFile, AFailedWriteKeepsTheOldFileAndTellsTheCaller) {
    Play();
    ASSERT_TRUE(gm.Save());
    const Bytes old = fake.dataFolder.files[kFile];
    // Coins change in memory only. That leaves something new to save, while the file still matches
    // the bytes kept above.
    gm.GetPlayer()->AddCoins(5);
    fake.dataFolder.failWrites = true;
    EXPECT_FALSE(gm.Save());
    // Exactly one warning: the failure is reported once, with the cause given by the data folder.
    ASSERT_EQ(fake.log.warnings.size(), 1u);
    EXPECT_NE(fake.log.warnings[0].find("disk full"), std::string::npos);
    EXPECT_EQ(fake.dataFolder.files[kFile], old);
}

TEST_F(SaveFile, AnUnreadableFileIsMovedAsideNotDeleted) {
    const Bytes broken = {1, 2, 3};
    fake.dataFolder.files[kFile] = broken;
    gm.DeleteFile();
    fake.dataFolder.files[kFile] = broken;
    gm.DeleteFile();  // a second one in the same second keeps the first
    EXPECT_FALSE(fake.dataFolder.Exists(kFile));
    // The suffix is the time of the fake clock, 2026-01-05 09:00:00. The second file gets "-2"
    // because the clock has not moved and the name is already taken.
    EXPECT_EQ(fake.dataFolder.files["playerInfo.dat.unreadable-20260105-090000"], broken);
    EXPECT_EQ(fake.dataFolder.files["playerInfo.dat.unreadable-20260105-090000-2"], broken);
}

// Fresh records of the given {slot, name}s.
std::vector<std::shared_ptr<User>> Players(
    FakePlatform& fake, const std::vector<std::pair<int, const char*>>& records) {
    std::vector<std::shared_ptr<User>> users;
    for (auto [slot, name] : records) {
        // The slot is passed on as given, so callers can build records with repeated slots or
        // slots outside 1 to 3.
        users.push_back(std::make_shared<User>(slot, fake.platform));
        users.back()->SetName(name);
    }
    return users;
}

TEST_F(SaveFile, AfterALoadEverySlotHasOneRecordAndOnlyThatOneIsChosen) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> records;
        const char* slotNames[3];  // what each slot answers after the load
        std::vector<const char*> logged;
    };
    // On a repeated slot the first record wins: with Ann, Bea and Cy all on slot 1, slot 1 answers
    // "Ann" while slots 2 and 3 get fresh records. Records with slot 0 or 9 stay in the list but
    // cannot be chosen.
    const Case cases[] = {
        {"no records",
         {},
         {"Empty", "Empty", "Empty"},
         {"no record has slot 1: a fresh one is made"}},
        {"slot 1 only",
         {{1, "Ann"}},
         {"Ann", "Empty", "Empty"},
         {"no record has slot 3: a fresh one is made"}},
        {"every record on slot 1",
         {{1, "Ann"}, {1, "Bea"}, {1, "Cy"}},
         {"Ann", "Empty", "Empty"},
         {"allUsers[2] repeats slot 1: kept, never chosen"}},
        {"slots outside 1 to 3",
         {{0, "Zed"}, {2, "Bea"}, {9, "Nine"}},
         {"Empty", "Bea", "Empty"},
         {"allUsers[2] has slot 9, outside 1 to 3: kept, never chosen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t stored = c.records.size();
        fake.dataFolder.files[kFile] = EncodePlayerData(Players(fake, c.records), false, false);
        fake.log.Clear();
        gm.Load();
        for (const char* line : c.logged) EXPECT_TRUE(fake.log.Contains(line)) << line;
        for (int slot = 1; slot <= 3; ++slot) {
            EXPECT_EQ(gm.GetPlayerNameBySlot(slot), c.slotNames[slot - 1]);
            gm.SetPlayer(slot);
            ASSERT_NE(gm.GetPlayer(), nullptr);
            EXPECT_EQ(gm.GetPlayer()->GetSlot(), slot);
        }
        // Renaming a slot renames that slot's record, and the records of the file stay.
        gm.SetPlayer(2);
        // The new name is still there after the Load that follows, so SetPlayerName itself must
        // write the file.
        gm.SetPlayerName("Leo");
        gm.Load();
        EXPECT_EQ(gm.GetPlayerNameBySlot(2), "Leo");
        EXPECT_EQ(gm.GetPlayerNameBySlot(1), c.slotNames[0]);
        const auto json = Records();
        // At least as many as before, since fresh records for empty slots are added to those of
        // the file. The loop below then finds the original ones at their old positions.
        ASSERT_GE(json["allUsers"].size(), stored);
        for (size_t i = 0; i < stored; ++i) {
            EXPECT_EQ(json["allUsers"][i]["slot"], c.records[i].first);
            // A record on slot 2 has just been renamed to "Leo", so its old name is not expected.
            if (c.records[i].first != 2) {
                EXPECT_EQ(json["allUsers"][i]["name"], c.records[i].second);
            }
        }
        // One of the cases holds a record with slot 9; even then choosing slot 9 gives no player.
        gm.SetPlayer(9);
        EXPECT_EQ(gm.GetPlayer(), nullptr);
        EXPECT_EQ(gm.GetPlayerNameBySlot(9), "Player Not Valid");
    }
}

TEST_F(SaveFile, ArraysShorterThanTheirSizeAreFilledUpAtLoad) {
    auto json = SaveToJson({Players(fake, {{1, "Ann"}, {2, "Bea"}, {3, "Cy"}}), false, false});
    // The three arrays are cut down in the first record and emptied in the second. The third is
    // left whole as a control.
    json["allUsers"][0]["playerList"] = {"passed", "passed", "unlocked"};
    json["allUsers"][0]["playerWordStatus"] = {4, 5};
    json["allUsers"][0]["playerPracticeWord"] = {12};
    json["allUsers"][1]["playerList"] = nlohmann::ordered_json::array();
    json["allUsers"][1]["playerWordStatus"] = nlohmann::ordered_json::array();
    json["allUsers"][1]["playerPracticeWord"] = nlohmann::ordered_json::array();
    const PlayerData data = SaveFromJson(json);
    // Neither the JSON step nor the encoding fills the arrays, so the file really holds short ones
    // and the filling is the work of Load.
    fake.dataFolder.files[kFile] = EncodePlayerData(data.allUsers, false, false);
    gm.Load();
    EXPECT_TRUE(
        fake.log.Contains("allUsers[1].playerWordStatus is shorter than its size: filled up"));

    User& ann = *gm.allUsers->at(0);
    EXPECT_EQ(ann.GetListStatus(2), "passed");
    EXPECT_EQ(ann.GetListStatus(3), "unlocked");
    // List 4 is the first one past the stored three, and list 33 the last of all; both are filled
    // with "locked".
    EXPECT_EQ(ann.GetListStatus(4), "locked");
    EXPECT_EQ(ann.GetListStatus(33), "locked");
    EXPECT_EQ(ann.GetWordStatus(1), 5);
    EXPECT_EQ(ann.GetWordStatus(329), -1);
    EXPECT_EQ(ann.GetPracticeWords(), (std::vector<int32_t>{12, -1, -1, -1, -1}));
    User& bea = *gm.allUsers->at(1);
    // With no statuses stored at all, list 1 becomes "unlocked" and not "locked", or the player
    // could never begin.
    EXPECT_EQ(bea.GetListStatus(1), "unlocked");
    EXPECT_EQ(bea.GetListStatus(33), "locked");
    EXPECT_EQ(bea.GetWordStatus(0), -1);
    EXPECT_EQ(bea.GetPracticeWord(4), -1);
    // A whole record is left as it was.
    EXPECT_EQ(SaveToJson({gm.allUsers, false, false})["allUsers"][2], json["allUsers"][2]);
}

TEST_F(SaveFile, CoinsBelowZeroAreSetToZeroAtLoadAndTheLogSaysSo) {
    const struct {
        int32_t stored, loaded;
    } cases[] = {{-50, 0}, {-1, 0}, {std::numeric_limits<int32_t>::min(), 0}, {0, 0}, {7, 7}};
    for (const auto& c : cases) {
        auto json = SaveToJson({Players(fake, {{1, "Ann"}, {2, "Bea"}, {3, "Cy"}}), false, false});
        json["allUsers"][1]["playerCoins"] = c.stored;
        const PlayerData data = SaveFromJson(json);
        fake.dataFolder.files[kFile] = EncodePlayerData(data.allUsers, false, false);
        fake.log.Clear();
        gm.Load();
        EXPECT_EQ(gm.allUsers->at(1)->playerCoins, c.loaded) << c.stored;
        // Compares two truth values: the line must be logged for a negative number and must be
        // absent otherwise.
        EXPECT_EQ(fake.log.Contains("allUsers[1].playerCoins is " + std::to_string(c.stored) +
                                    ": set to 0"),
                  c.stored < 0)
            << c.stored;
    }
}

// The save as an object graph, changed by `change` and written back.
Bytes Changed(const Bytes& file, const std::function<void(nrbf::Graph&)>& change) {
    // The writer stores member types in the file, so a layout function that knows nothing is
    // sufficient. Working on the graph goes around the checks of the save code, which lets a test
    // produce content that code would not write.
    nrbf::Graph graph = nrbf::Read(file, [](auto, auto) { return std::nullopt; });
    change(graph);
    return nrbf::Write(graph);
}

nrbf::ClassObject& FirstOf(nrbf::Graph& g, const std::string& cls) {
    nrbf::ClassObject* first = nullptr;
    // The lowest id decides, so the result does not depend on the order in which the graph keeps
    // its objects. Changes made through the returned reference land in the graph.
    int32_t firstId = INT32_MAX;
    for (auto& [id, object] : g.objects) {
        auto* c = std::get_if<nrbf::ClassObject>(&object);
        if (c && c->info->name == cls && id < firstId) first = c, firstId = id;
    }
    if (!first) throw std::logic_error("no " + cls);
    return *first;
}

size_t MemberIndex(const nrbf::ClassObject& c, const std::string& member) {
    const auto& names = c.info->memberNames;
    // The member has to exist: for an unknown name the result is the number of members, one past
    // the last valid index.
    return static_cast<size_t>(std::find(names.begin(), names.end(), member) - names.begin());
}

void SetMember(nrbf::ClassObject& c, const std::string& member, nrbf::MemberType type,
               nrbf::Value v) {
    // Objects of one class share their layout. Changing a copy and attaching it to this object
    // leaves the others as they were.
    auto info = std::make_shared<nrbf::ClassInfo>(*c.info);
    info->memberTypes[MemberIndex(c, member)] = std::move(type);
    c.values[MemberIndex(c, member)] = v;
    c.info = std::move(info);
}

void Rename(nrbf::ClassObject& c, const std::string& name) {
    auto info = std::make_shared<nrbf::ClassInfo>(*c.info);
    info->name = name;
    c.info = std::move(info);
}

nrbf::ArrayObject& Users(nrbf::Graph& g) {
    // The first member of the root holds the reference to the array of players.
    const auto& root = std::get<nrbf::ClassObject>(g.objects.at(g.rootId));
    return std::get<nrbf::ArrayObject>(g.objects.at(root.values[0].id));
}

TEST_F(SaveFile, AFileThatIsNotASaveFailsToLoadAndSaysWhy) {
    using nrbf::BinaryType;
    using nrbf::MemberType;
    using nrbf::Value;
    Play();
    ASSERT_TRUE(gm.Save());
    // Each case starts from these bytes, so changes do not add up from one case to the next.
    const Bytes good = fake.dataFolder.files[kFile];
    struct Case {
        const char* name;
        std::function<void(nrbf::Graph&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"root of another class", [](auto& g) { Rename(FirstOf(g, "PlayerData"), "Settings"); },
         "not a PlayerData"},
        {"text for a number",
         [](auto& g) {
             // The first value of a User that is a text, its second member, is put in place of the
             // number, along with a matching member type. The stream stays consistent and the save
             // code has to notice.
             SetMember(FirstOf(g, "CommonFish"), "cost", MemberType::Of(BinaryType::String),
                       FirstOf(g, "User").values[1]);
         },
         "allUsers[0].playerRewardList[0].cost is not of type Int32"},
        {"member missing",
         [](auto& g) {
             auto& u = FirstOf(g, "User");
             auto info = std::make_shared<nrbf::ClassInfo>(*u.info);
             const size_t i = MemberIndex(u, "playerCoins");
             // Names, types and values are parallel lists; the same index must go from all three,
             // or later members would be read under the wrong name.
             info->memberNames.erase(info->memberNames.begin() + static_cast<long>(i));
             info->memberTypes.erase(info->memberTypes.begin() + static_cast<long>(i));
             u.values.erase(u.values.begin() + static_cast<long>(i));
             u.info = std::move(info);
         },
         "has no member playerCoins"},
        {"unknown reward", [](auto& g) { Rename(FirstOf(g, "RewardDecor"), "GoldenStatue"); },
         "GoldenStatue, which is not a reward"},
        {"list longer than its items",
         [](auto& g) {
             for (auto& [id, o] : g.objects) {
                 auto* c = std::get_if<nrbf::ClassObject>(&o);
                 // Picks the list of words by the start of its generic class name. Its second
                 // value is the entry count, raised here to 99 while its array keeps three places.
                 if (c && c->info->name.find("List`1[[Word") != std::string::npos)
                     c->values[1] = Value::Int32(99);
             }
         },
         "holds 99 entries in 3 places"},
        {"null player", [](auto& g) { Users(g).values[1] = Value::Null(); },
         "allUsers[1] holds no object"},
        {"array that holds itself",
         [](auto& g) {
             const auto& root = std::get<nrbf::ClassObject>(g.objects.at(g.rootId));
             // The root's first value refers to the array of players, so entry 0 now points back
             // at the array that contains it.
             Users(g).values[0] = root.values[0];
         },
         "allUsers[0] is not an object of a class"},
        {"one player many times",
         [](auto& g) {
             auto& users = Users(g);
             // 5000 entries share one object, so the file stays small while the records built from
             // it would not.
             users.length = 5000;
             users.values.assign(5000, users.values[0]);
         },
         "more often than a save can"},
    };
    for (const Case& c : cases) {
        fake.dataFolder.files[kFile] = Changed(good, c.change);
        fake.log.Clear();
        // The records in memory now differ from the file. A Load that replaced them before failing
        // would be caught by the last check of the loop.
        gm.allUsers->at(0)->AddCoins(1);
        const auto before = Records();
        try {
            gm.Load();
            ADD_FAILURE() << c.name << " loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
        ASSERT_FALSE(fake.log.lines.empty());
        // rfind with position 0 tests whether the line begins with this text. It has to be the
        // last line logged.
        EXPECT_EQ(fake.log.lines.back().rfind("Catch Load fail ", 0), 0u) << c.name;
        EXPECT_EQ(Records(), before) << c.name << " changed the records held";
    }
}

TEST_F(SaveFile, FilesOfOtherLibrariesAndListCapacitiesLoadTheSame) {
    Play();
    ASSERT_TRUE(gm.Save());
    const auto before = Records();
    fake.dataFolder.files[kFile] = Changed(fake.dataFolder.files[kFile], [](nrbf::Graph& g) {
        for (auto& [id, object] : g.objects) {
            // System classes belong to no declared library, so giving them one would change the
            // kind of record written.
            if (auto* c = std::get_if<nrbf::ClassObject>(&object); c && !c->info->IsSystem()) {
                auto info = std::make_shared<nrbf::ClassInfo>(*c->info);
                info->library = "Reef Game, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null";
                c->info = std::move(info);
            } else if (auto* a = std::get_if<nrbf::ArrayObject>(&object);
                       a && a->element.className == "Reward") {
                // Only the length grows; the added entries are null, and the list's own count
                // still says how many are in use.
                a->length = 64;  // a grown list: room for more entries than it holds
            }
        }
    });
    const Bytes& file = fake.dataFolder.files[kFile];
    const std::string other = "Reef Game, Version=2.1.0.0";
    // Proves that the changed library name reached the file; otherwise the comparison below would
    // pass without testing anything.
    ASSERT_NE(std::search(file.begin(), file.end(), other.begin(), other.end()), file.end());
    gm.Load();
    EXPECT_EQ(Records(), before);
}

TEST_F(SaveFile, ARecordWithoutItsArraysLoadsAndRebuildsThemOnFirstUse) {
    Play();
    ASSERT_TRUE(gm.Save());
    fake.dataFolder.files[kFile] = Changed(fake.dataFolder.files[kFile], [](nrbf::Graph& g) {
        auto& u = FirstOf(g, "User");
        for (const char* member : {"playerWordStatus", "playerPracticeWord", "name"}) {
            // The member type becomes Object along with the null, so the file no longer says that
            // an array or a text is expected there.
            SetMember(u, member, nrbf::MemberType::Of(nrbf::BinaryType::Object),
                      nrbf::Value::Null());
        }
    });
    gm.Load();
    User& u = *gm.allUsers->at(0);
    // An ASSERT, so that a failure stops at the first wrong word instead of reporting up to 330 of
    // them.
    for (int i = 0; i < 330; ++i) ASSERT_EQ(u.GetWordStatus(i), -1) << i;
    EXPECT_EQ(u.GetPracticeWord(4), -1);
    EXPECT_EQ(u.GetName(), "Empty");
    // Members that were not set to null keep their saved value: the 250 coins from Play.
    EXPECT_EQ(u.GetCoins(), 250);
}

}  // namespace
}  // namespace wr
