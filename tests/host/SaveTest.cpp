/*
 * Plays out how stored progress reaches a real save file and comes back. A Copy ties a store to
 * the AutoSave that loads and writes it, so building one stands for starting the game and
 * destroying it for quitting. The tests change values, start and end copies, spoil the files in
 * between, and compare the files and the logged errors with what should be left. The last one does
 * this with a forked process that is killed in the middle of its work.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include <gmock/gmock.h>

#include "engine/services/SaveText.h"
#include "host/native/AutoSave.h"
#include "support/EngineTest.h"
#include "support/ScratchFolder.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// While it exists, the kernel refuses to let a file grow past a few bytes, in the middle of a write.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops to 8 bytes. The hard one stays, so the destructor may raise
        // the soft one again without special rights.
        const rlimit tiny{8, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
        // Crossing the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
        // the write to fail with an error that AutoSave can handle.
        std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_limit); }

private:
    rlimit _limit;
};

class SaveTest : public EngineTest {
protected:
    /// One copy of the game.
    struct Copy {
        // Progress has to be declared before Save: it must exist when Save is given it, and it
        // must outlive Save, whose destruction still writes the last changes.
        explicit Copy(const std::string& path) : Save(Progress, path) {}
        Store Progress;
        AutoSave Save;
    };

    // The returned Copy is built directly in the caller's variable, so the Progress that Save was
    // given never changes its address.
    Copy Start() { return Copy(Folder.Path("save")); }
    // The temporary copy dies at the end of the statement, and that is what writes the coins.
    void SaveCoins(int coins) { Start().Progress.SetInt("coins", coins); }
    int LoadCoins() { return Start().Progress.GetInt("coins", -1); }
    bool DiskHolds(int coins) { return Folder.Read("save") == SaveText::Write({{"coins", coins}}); }

    /// Runs frames, all at the same moment of the game, until the writing thread has caught up.
    template <class Condition>
    bool UpdateUntil(Copy& game, double now, Condition condition) {
        // The pauses add up to at least 10 s (20,000 times 0.5 ms) before it gives up.
        for (int tries = 0; tries < 20'000 && !condition(); ++tries, usleep(500)) game.Save.Update(now);
        return condition();
    }

    ScratchFolder Folder;
};

TEST_F(SaveTest, ChangesReachTheDiskWithinASecondAndOnQuitting) {
    {
        Copy game = Start();
        for (const int second : {1, 2}) {
            game.Progress.SetInt("coins", second);
            EXPECT_TRUE(UpdateUntil(game, second, [&] { return DiskHolds(second); }));
        }
        // No Update follows this change, so only the end of the scope can write it.
        game.Progress.SetInt("coins", 3);
    }
    EXPECT_EQ(LoadCoins(), 3);
}

TEST_F(SaveTest, ADamagedSaveIsSetAsideAndItsPreviousCopyLoaded) {
    SaveCoins(1);
    SaveCoins(2);
    const std::string whole = Folder.Read("save");
    // In turn: an end cut off, a stray byte in front, nothing but zeros, and an empty file.
    const std::string damages[] = {whole.substr(0, whole.size() - 3), "\1" + whole, std::string(40, '\0'), ""};
    for (const std::string& damaged : damages) {
        Folder.Write("save", damaged);
        EXPECT_EQ(LoadCoins(), 1);
        // Saving 2 again must leave 1 in the previous copy, since the next round expects to load
        // it.
        SaveCoins(2);
        EXPECT_EQ(LoadCoins(), 2);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged"), HasSubstr("damaged")));
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Folder.Read(fmt::format("save.damaged-{}", i + 1)), damages[i]);
    // Four damages make four files. A fifth would mean that a start had set aside a file that was
    // not damaged.
    EXPECT_FALSE(std::filesystem::exists(Folder.Path("save.damaged-5")));
}

TEST_F(SaveTest, WithNoGoodCopyTheGameStartsAfreshAndKeepsBoth) {
    Folder.Write("save", "one");
    Folder.Write("save.previous", "two");
    SaveCoins(1);
    SaveCoins(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("afresh")));
    EXPECT_EQ(Folder.Read("save.damaged-1") + Folder.Read("save.damaged-2"), "onetwo");
}

TEST_F(SaveTest, APreviousCopyThatCannotBeReadStaysWithinReachOfTheNextStart) {
    SaveCoins(1);
    const std::string good = Folder.Read("save");
    Folder.Write("save", "damaged");
    std::filesystem::remove(Folder.Path("save.previous"));
    // A directory is there but cannot be read as a file, which is neither a missing copy nor a
    // damaged one.
    std::filesystem::create_directory(Folder.Path("save.previous"));
    SaveCoins(2);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("cannot be read")));

    std::filesystem::remove(Folder.Path("save.previous"));
    Folder.Write("save.previous", good);
    // Getting 1 and not 2 shows that the start in between left no new save that would hide the
    // good copy.
    EXPECT_EQ(LoadCoins(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("previous copy is loaded")));
}

TEST_F(SaveTest, AFullDiskLosesNothingAndTheWriteIsTriedAgain) {
    SaveCoins(1);
    Copy game = Start();
    game.Progress.SetInt("coins", 2);
    bool saved = false;
    {
        const FullDisk full;
        // The |= does not short-circuit, so all three attempts run, yet only one error may be
        // logged for them.
        for (int attempt = 0; attempt < 3; ++attempt) saved |= game.Save.Flush();
    }
    EXPECT_FALSE(saved);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    EXPECT_TRUE(DiskHolds(1));
    // Nothing is set again here: the change that failed must still be waiting for the next Update.
    EXPECT_TRUE(UpdateUntil(game, 1, [&] { return DiskHolds(2); }));
}

TEST_F(SaveTest, AnUnwritableFolderIsReportedAndUsedOnceItIsMended) {
    Folder.Write("folder", "a file in its way");
    Copy game(Folder.Path("folder/save"));
    game.Progress.SetInt("coins", 1);
    EXPECT_FALSE(game.Save.Flush());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("folder/save")));
    std::filesystem::remove(Folder.Path("folder"));
    EXPECT_TRUE(game.Save.Flush());
}

TEST_F(SaveTest, WhatCannotBeReadIsNeverWrittenOver) {
    // A link to itself can be neither opened nor followed, whatever rights the user has. Renaming
    // a new file over it would work, though, so the last check shows that this was not done.
    std::filesystem::create_symlink("save", Folder.Path("save"));
    SaveCoins(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read"), HasSubstr("could not be saved")));
    EXPECT_TRUE(std::filesystem::is_symlink(Folder.Path("save")));
}

TEST_F(SaveTest, ASecondCopyNeverOverwritesTheFirstOnesProgress) {
    SaveCoins(1);
    std::optional<Copy> first(Folder.Path("save"));
    Copy second = Start();
    EXPECT_EQ(second.Progress.GetInt("coins"), 1);
    first->Progress.SetInt("coins", 2);
    // Ending the first copy writes 2, after the second has already loaded 1.
    first.reset();

    second.Progress.SetInt("coins", 3);
    EXPECT_FALSE(second.Save.Flush());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("another copy")));
    EXPECT_EQ(LoadCoins(), 2);
}

TEST_F(SaveTest, KilledTwoHundredTimesWhileWritingItAlwaysFindsAWholeState) {
    // Padding the number to 20,000 characters makes the write long enough to be interrupted, and
    // ties the state to its coins.
    const auto stateOf = [](int coins) { return fmt::format("{:>20000}", coins); };
    int lastCoins = 0;
    for (int round = 0; round < 200; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The copy is made after the fork because threads do not survive one. The loop ends
            // only by _exit or the kill, so the child never runs the parent's remaining tests.
            for (Copy game = Start();;) {
                const int coins = game.Progress.GetInt("coins") + 1;
                game.Progress.SetInt("coins", coins);
                game.Progress.SetString("state", stateOf(coins));
                if (!game.Save.Flush() || write(saved[1], "", 1) != 1) _exit(EXIT_FAILURE);
            }
        }
        // With its own writing end closed, the parent reads an end of file if the child dies
        // early, instead of waiting forever.
        close(saved[1]);
        char byte;
        EXPECT_EQ(read(saved[0], &byte, 1), 1);
        // The kill comes between 0 and 4,975 microseconds after the first finished save, to hit
        // different moments of the following ones.
        usleep(static_cast<useconds_t>(round * 25));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(saved[0]);

        const Copy restarted = Start();
        const int coins = restarted.Progress.GetInt("coins");
        // The exchange yields the former count while storing the new one. Each round has saved at
        // least once, so the count must grow.
        ASSERT_GT(coins, std::exchange(lastCoins, coins));
        // A plain comparison keeps a failure from printing both long texts.
        ASSERT_TRUE(restarted.Progress.GetString("state") == stateOf(coins));
    }
}

}  // namespace
}  // namespace Engine
