/*
 * Puts the store, the text form of its values and the date type through their edge cases. The
 * store tests read changes back from the fixture's trace, while the save tests write a map of
 * values, read it again and compare. The refusal tests put a bad body in front of a valid empty
 * save, so a missing ending cannot be what gets it refused.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/services/SaveText.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using StoreTest = EngineTest;
using testing::ElementsAre;

// One entry holds the very words that end a save, so a reader that merely looks for them could
// stop inside a text. NaN has no place here: it never equals itself, and comparing the maps would
// fail.
const Store::Values Awkward = {
    {"player's", 1},
    {"", 0},
    {"dotted.key with \"quotes\"", std::numeric_limits<int>::min()},
    {"infinite", std::numeric_limits<float>::infinity()},
    {"largest", std::numeric_limits<float>::max()},
    {"tenth", 0.1f},
    {"text", "é\t'\\\n# end of save\n"},
    {"whole float", 3.f},
};

TEST_F(StoreTest, AValueOfAnotherTypeReadsAsAbsent) {
    GetStore().SetFloat("key", 2);
    EXPECT_EQ(GetStore().GetFloat("key", 7), 2);
    EXPECT_EQ(GetStore().GetInt("key", 7), 7);
    EXPECT_EQ(GetStore().GetString("key", "none"), "none");
}

TEST_F(StoreTest, ReportsOnlyRealChanges) {
    Store& store = GetStore();
    store.SetInt("a", 1);
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.DeleteKey("unknown");
    store.DeleteKey(store.All().begin()->first);
    store.DeleteAll();
    EXPECT_THAT(Traced("store"), ElementsAre("a = 1", "b = x", "a deleted", "b deleted"));
    EXPECT_FALSE(store.HasKey("b"));
}

TEST(SaveTextTest, KeepsEveryValueAndItsType) {
    EXPECT_EQ(SaveText::Read(SaveText::Write(Awkward)), Awkward);
    EXPECT_EQ(SaveText::Read(SaveText::Write({})), Store::Values());

    // A text that was read over many lines is written on one; its dots nest nothing either way.
    const std::string dots(300, '.');
    const auto read = SaveText::Read("a = \'\'\'\n" + dots + "\n" + dots + "\'\'\'\nb = \"" + dots + "\" # " + dots +
                                     "\n# end of save\n");
    // An empty result has to end the test here, as it is dereferenced next.
    ASSERT_TRUE(read);
    EXPECT_EQ(SaveText::Read(SaveText::Write(*read)), read);
}

TEST(SaveTextTest, NoTextThatIsCutShortReads) {
    const std::string whole = SaveText::Write(Awkward);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(SaveText::Read(whole.substr(0, length))) << length;
    }
}

TEST(SaveTextTest, RefusesDamagedTexts) {
    for (const char* body : {"a = ", "a = 1\na = 2", "a = [1]", "a = 4294967296", "[table]", "\xff\xfe"}) {
        EXPECT_FALSE(SaveText::Read(body + SaveText::Write({}))) << body;
    }
}

TEST(SaveTextTest, RefusesWhatWouldBreakTheParser) {
    std::string deepKey;
    for (int depth = 0; depth < 500'000; ++depth) deepKey += "a.";
    // The key follows a text whose end is easy to miss.
    const std::string afterText = "a = \"\"\"x\\\\\"\"\"\"\n" + deepKey + "a = 1";
    // In afterText the two backslashes make one character, and of the four quotes the first still
    // belongs to the text; a scan that miscounts takes the deep key for text.
    for (const std::string& body :
         std::vector<std::string>{"[[= ", "a = [}", "aѝ", "a = é", deepKey + "a = 1", afterText}) {
        EXPECT_FALSE(SaveText::Read(body + SaveText::Write({}))) << body.substr(0, 20);
    }
}

TEST(DateTimeTest, ReadsOnlyRealDatesInTheFixedForm) {
    // 20,813 days of 86,400 seconds since 1970, plus 63,000 for 17:30, with no shift for a time
    // zone.
    EXPECT_EQ(DateTime::Parse("2026-12-26 17:30:00"), DateTime{1798306200});
    // The second lies 86,399 seconds before 1970, where a division rounding towards zero would
    // pick the wrong day.
    for (const char* text : {"2024-02-29 23:59:59", "1969-12-31 00:00:01", "0001-01-01 00:00:00"}) {
        EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToString(), text);
    }
    for (const char* text : {"", "2026-02-29 00:00:00", "2026-13-01 00:00:00", "2026-01-01 24:00:00",
                             "26/12/2026 17:30:00", "2026-01-01 00:00:00 ", "2026-01-01 -1:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace Engine
