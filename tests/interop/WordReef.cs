// The save file's classes as the .NET serializer sees them, in an assembly named like the game's
// own library, to check that our files and the serializer's files are the same format.
//   WordReef.exe write FILE [always|whenneeded]   writes the sample state
//   WordReef.exe check FILE                        reads FILE and compares it with the sample
//   WordReef.exe bench N                           times N saves and loads of a full state
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class PlayerData {
    public User[] allUsers;
    public bool isDataTransferedToUsers;
    public bool isRewardFixed;
}

[Serializable]
public class Word : ISerializable {
    public int priority;
    public int index;
    public Word(int i, int p) { index = i; priority = p; }
    public void GetObjectData(SerializationInfo info, StreamingContext context) {
        info.AddValue("priority", priority);
        info.AddValue("index", index);
    }
    protected Word(SerializationInfo info, StreamingContext context) {
        priority = info.GetInt32("priority");
        index = info.GetInt32("index");
    }
}

[Serializable]
public abstract class Reward : ISerializable {
    public string rewardName;
    public int cost;
    public DateTime createDateTime;
    public int updateMinutes;
    public int myX;
    public int myY;
    public DateTime updateStartTime;
    protected Reward() {}
    public virtual void GetObjectData(SerializationInfo info, StreamingContext context) {
        info.AddValue("rewardName", rewardName);
        info.AddValue("cost", cost);
        info.AddValue("updateStartTime", updateStartTime);
        info.AddValue("createDateTime", createDateTime);
        info.AddValue("updateMinutes", updateMinutes);
        info.AddValue("myX", myX);
        info.AddValue("myY", myY);
    }
    // The fish kinds read in this order.
    protected void ReadFish(SerializationInfo info) {
        rewardName = info.GetString("rewardName");
        cost = info.GetInt32("cost");
        createDateTime = info.GetDateTime("createDateTime");
        updateMinutes = info.GetInt32("updateMinutes");
        updateStartTime = info.GetDateTime("updateStartTime");
        myX = info.GetInt32("myX");
        myY = info.GetInt32("myY");
    }
}

[Serializable] public abstract class RewardFish : Reward { protected RewardFish() {} }
[Serializable] public class CommonFish : RewardFish {
    public CommonFish() {}
    protected CommonFish(SerializationInfo i, StreamingContext c) { ReadFish(i); }
}
[Serializable] public class PopularFish : RewardFish {
    public PopularFish() {}
    protected PopularFish(SerializationInfo i, StreamingContext c) { ReadFish(i); }
}
[Serializable] public class RareFish : RewardFish {
    public RareFish() {}
    protected RareFish(SerializationInfo i, StreamingContext c) { ReadFish(i); }
}
[Serializable] public class UltraRareFish : RewardFish {
    public UltraRareFish() {}
    protected UltraRareFish(SerializationInfo i, StreamingContext c) { ReadFish(i); }
}
[Serializable] public class LegendaryFish : RewardFish {
    public LegendaryFish() {}
    protected LegendaryFish(SerializationInfo i, StreamingContext c) { ReadFish(i); }
}
[Serializable] public class SwimmingDecor : RewardFish {
    public SwimmingDecor() {}
    // Its place is not read back.
    protected SwimmingDecor(SerializationInfo info, StreamingContext c) {
        rewardName = info.GetString("rewardName");
        cost = info.GetInt32("cost");
        updateStartTime = info.GetDateTime("updateStartTime");
        createDateTime = info.GetDateTime("createDateTime");
        updateMinutes = info.GetInt32("updateMinutes");
    }
}
[Serializable] public class RewardDecor : Reward {
    public RewardDecor() {}
    public override void GetObjectData(SerializationInfo info, StreamingContext context) {
        info.AddValue("rewardName", rewardName);
        info.AddValue("cost", cost);
        info.AddValue("createDateTime", createDateTime);
        info.AddValue("updateMinutes", updateMinutes);
        info.AddValue("updateStartTime", updateStartTime);
        info.AddValue("myX", myX);
        info.AddValue("myY", myY);
    }
    protected RewardDecor(SerializationInfo info, StreamingContext c) {
        rewardName = info.GetString("rewardName");
        cost = info.GetInt32("cost");
        createDateTime = info.GetDateTime("createDateTime");
        updateMinutes = info.GetInt32("updateMinutes");
        updateStartTime = info.GetDateTime("updateStartTime");
        myX = info.GetInt32("myX");
        myY = info.GetInt32("myY");
    }
}

[Serializable]
public class User : ISerializable {
    public int slot;
    public string name;
    public bool playerReviewMode;
    public int[] playerPracticeWord;
    public string[] playerList;
    public float playerTime;
    public DateTime playerDateTimeOfLastSession;
    public int[] playerWordStatus;
    public int playerCoins;
    public int playerEnergy;
    public List<Reward> playerRewardList;
    public List<Word> priorityQueueWordList;
    public int checkReviewModeCount;

    public User(int s) { slot = s; }
    public void GetObjectData(SerializationInfo info, StreamingContext context) {
        info.AddValue("slot", slot);
        info.AddValue("name", name);
        info.AddValue("playerReviewMode", playerReviewMode);
        info.AddValue("playerPracticeWord", playerPracticeWord);
        info.AddValue("playerList", playerList);
        info.AddValue("playerTime", playerTime);
        info.AddValue("playerDateTimeOfLastSession", playerDateTimeOfLastSession);
        info.AddValue("playerWordStatus", playerWordStatus);
        info.AddValue("playerCoins", playerCoins);
        info.AddValue("playerEnergy", playerEnergy);
        info.AddValue("playerRewardList", playerRewardList);
        info.AddValue("priorityQueueWordList", priorityQueueWordList);
        info.AddValue("checkReviewModeCount", checkReviewModeCount);
    }
    protected User(SerializationInfo info, StreamingContext context) {
        slot = info.GetInt32("slot");
        name = info.GetString("name");
        playerReviewMode = info.GetBoolean("playerReviewMode");
        playerList = (string[])info.GetValue("playerList", typeof(string[]));
        playerPracticeWord = (int[])info.GetValue("playerPracticeWord", typeof(int[]));
        playerTime = info.GetSingle("playerTime");
        playerDateTimeOfLastSession = info.GetDateTime("playerDateTimeOfLastSession");
        playerWordStatus = (int[])info.GetValue("playerWordStatus", typeof(int[]));
        playerCoins = info.GetInt32("playerCoins");
        playerEnergy = info.GetInt32("playerEnergy");
        playerRewardList = (List<Reward>)info.GetValue("playerRewardList", typeof(List<Reward>));
        priorityQueueWordList = (List<Word>)info.GetValue("priorityQueueWordList", typeof(List<Word>));
        checkReviewModeCount = info.GetInt32("checkReviewModeCount");
    }
}

public static class Harness {
    static DateTime Local(long ticks) { return new DateTime(ticks, DateTimeKind.Local); }

    static T Fill<T>(T r, string n, int c, int um, long ust, long cdt, int x, int y) where T : Reward {
        r.rewardName = n; r.cost = c; r.updateMinutes = um; r.myX = x; r.myY = y;
        r.updateStartTime = Local(ust); r.createDateTime = Local(cdt);
        return r;
    }

    // The sample state; tests/interop/sample_state.cpp builds the same one.
    static PlayerData Sample() {
        const long t = 639000000000000000L;
        var one = new User(1) {
            name = "Zo\u00eb", playerReviewMode = true, playerPracticeWord = new[] {3, -1, 17, 329, -1},
            playerList = new string[33], playerTime = 3.14159f,
            playerDateTimeOfLastSession = Local(t + 1), playerWordStatus = new int[330],
            playerCoins = 250, playerEnergy = -7, checkReviewModeCount = 4,
            playerRewardList = new List<Reward>(8), priorityQueueWordList = new List<Word>(4),
        };
        for (int i = 0; i < 33; i++) one.playerList[i] = i == 0 ? "passed" : i == 1 ? "review" : i == 2 ? "unlocked" : "locked";
        for (int i = 0; i < 330; i++) one.playerWordStatus[i] = i % 7 - 1;
        one.playerRewardList.Add(Fill(new CommonFish(), "Green Fish Egg", 10, 30, t + 2, t + 3, 0, 0));
        one.playerRewardList.Add(Fill(new PopularFish(), "Clown Fish", 20, 60, t + 4, t + 5, 0, 0));
        one.playerRewardList.Add(Fill(new RareFish(), null, 30, 90, t + 6, t + 7, 0, 0));
        one.playerRewardList.Add(Fill(new UltraRareFish(), "Clown Fish", 40, 120, t + 8, t + 9, 0, 0));
        one.playerRewardList.Add(Fill(new LegendaryFish(), "Mermaid Hungry", 50, 150, t + 10, t + 11, 0, 0));
        one.playerRewardList.Add(Fill(new SwimmingDecor(), "Swimming Turtle", 60, 180, t + 12, t + 13, 40, 50));
        one.playerRewardList.Add(Fill(new RewardDecor(), "Castle Build", 100, 240, t + 14, t + 15, -300, 250));
        one.priorityQueueWordList.Add(new Word(12, 15));
        one.priorityQueueWordList.Add(new Word(5, 3));
        one.priorityQueueWordList.Add(new Word(7, 1));
        var two = new User(2) {
            name = "Empty", playerPracticeWord = new[] {-1, -1, -1, -1, -1},
            playerDateTimeOfLastSession = Local(t), playerRewardList = new List<Reward>(),
        };
        var three = new User(3) { playerDateTimeOfLastSession = new DateTime(t, DateTimeKind.Utc),
                                  priorityQueueWordList = new List<Word>() };
        return new PlayerData { allUsers = new[] {one, two, three}, isDataTransferedToUsers = true };
    }

    // A full state for timing: three players with 40 rewards and 20 queue entries each.
    static PlayerData Full() {
        var users = new User[3];
        for (int s = 0; s < 3; s++) {
            var u = new User(s + 1) {
                name = "Player " + (s + 1), playerPracticeWord = new[] {-1, -1, -1, -1, -1},
                playerList = new string[33], playerWordStatus = new int[330],
                playerDateTimeOfLastSession = Local(639000000000000000L),
                playerRewardList = new List<Reward>(), priorityQueueWordList = new List<Word>(),
            };
            for (int i = 0; i < 33; i++) u.playerList[i] = i < 3 ? "passed" : "locked";
            for (int i = 0; i < 330; i++) u.playerWordStatus[i] = i % 6;
            for (int i = 0; i < 40; i++) {
                Reward r = i % 4 == 0 ? (Reward)new RewardDecor() : new CommonFish();
                u.playerRewardList.Add(Fill(r, "Reward " + i, i, 30, 639000000000000000L + i, 639000000000000000L + i, i, i));
            }
            for (int i = 0; i < 20; i++) u.priorityQueueWordList.Add(new Word(i * 3, 15 - i % 15));
            users[s] = u;
        }
        return new PlayerData { allUsers = users };
    }

    static string D(DateTime d) { return d.Ticks + "/" + (int)d.Kind; }

    static string Describe(PlayerData p) {
        var s = new StringBuilder();
        s.AppendFormat("transfered {0} fixed {1}\n", p.isDataTransferedToUsers, p.isRewardFixed);
        if (p.allUsers == null) return s.Append("no users\n").ToString();
        foreach (var u in p.allUsers) {
            if (u == null) { s.Append("null user\n"); continue; }
            s.AppendFormat("user {0} name {1} review {2} time {3:R} last {4} coins {5} energy {6} count {7}\n",
                u.slot, u.name ?? "<null>", u.playerReviewMode, u.playerTime, D(u.playerDateTimeOfLastSession),
                u.playerCoins, u.playerEnergy, u.checkReviewModeCount);
            s.Append(" practice ").Append(u.playerPracticeWord == null ? "<null>" : string.Join(",", u.playerPracticeWord));
            s.Append("\n lists ").Append(u.playerList == null ? "<null>" : string.Join(",", u.playerList));
            s.Append("\n status ").Append(u.playerWordStatus == null ? "<null>" : string.Join(",", u.playerWordStatus));
            s.Append("\n");
            // The game keeps an absent list as an empty one.
            if (u.playerRewardList != null) foreach (var r in u.playerRewardList)
                s.AppendFormat(" reward {0} {1} {2} {3} {4} {5} {6} {7}\n", r.GetType().Name, r.rewardName ?? "<null>",
                    r.cost, D(r.createDateTime), r.updateMinutes, r.myX, r.myY, D(r.updateStartTime));
            if (u.priorityQueueWordList != null) foreach (var w in u.priorityQueueWordList) s.AppendFormat(" word {0} {1}\n", w.priority, w.index);
        }
        return s.ToString();
    }

    static byte[] Save(PlayerData p, FormatterTypeStyle style) {
        var f = new BinaryFormatter { TypeFormat = style };
        using (var m = new MemoryStream()) { f.Serialize(m, p); return m.ToArray(); }
    }

    static PlayerData Load(byte[] bytes) {
        using (var m = new MemoryStream(bytes)) return (PlayerData)new BinaryFormatter().Deserialize(m);
    }

    public static int Main(string[] args) {
        if (args.Length >= 2 && args[0] == "write") {
            var style = args.Length > 2 && args[2] == "whenneeded" ? FormatterTypeStyle.TypesWhenNeeded
                                                                    : FormatterTypeStyle.TypesAlways;
            File.WriteAllBytes(args[1], Save(Sample(), style));
            return 0;
        }
        if (args.Length == 2 && args[0] == "check") {
            // What the serializer itself reads back from its own file is the expected state.
            string expected = Describe(Load(Save(Sample(), FormatterTypeStyle.TypesAlways)));
            string actual = Describe(Load(File.ReadAllBytes(args[1])));
            if (expected == actual) return 0;
            Console.Error.WriteLine("expected:\n" + expected + "\nread:\n" + actual);
            return 1;
        }
        if (args.Length == 2 && args[0] == "bench") {
            int n = int.Parse(args[1]);
            PlayerData full = Full();
            byte[] bytes = Save(full, FormatterTypeStyle.TypesAlways);
            for (int i = 0; i < 50; i++) Load(Save(full, FormatterTypeStyle.TypesAlways));  // warm-up
            var w = Stopwatch.StartNew();
            for (int i = 0; i < n; i++) Save(full, FormatterTypeStyle.TypesAlways);
            double save = w.Elapsed.TotalMilliseconds * 1000 / n;
            w.Restart();
            for (int i = 0; i < n; i++) Load(bytes);
            double load = w.Elapsed.TotalMilliseconds * 1000 / n;
            Console.WriteLine("Mono BinaryFormatter, full state of {0} bytes: serialize {1:F1} us, deserialize {2:F1} us",
                              bytes.Length, save, load);
            return 0;
        }
        Console.Error.WriteLine("usage: WordReef.exe write FILE [always|whenneeded] | check FILE | bench N");
        return 2;
    }
}
