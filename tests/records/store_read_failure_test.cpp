// A store that cannot be read: not a first start, and nothing stored is ever written over.
#include <gtest/gtest.h>

#include "records/root/game_data.hpp"
#include "tests/records/record_store_fixture.hpp"

namespace Zelto::Sudoku {
namespace {

using Testing::RecordStoreTest;

// Makes the in-memory store fail its reads and checks that the stored text survives. A failed read
// still gives a usable fresh record, but its load outcome blocks saving until a later load
// succeeds. Reads are switched back on before the store is inspected, because the checks read
// through it too.
constexpr const char* kStored = R"({"PlayCount":7,"has_show_rule":true})";

TEST_F(RecordStoreTest, AFailedReadIsToldApartFromAnEmptyStoreAndNeverSavedOver)
{
    store.Set(GameData::DataKey(), kStored);
    Restart();
    store.fail_reads = true;

    GameData& data = GameData::Instance();
    EXPECT_EQ(GameData::LastLoad().outcome, LoadOutcome::ReadFailed);
    EXPECT_EQ(data.PlayCount, 0);  // the fresh record
    // The changed value makes the record differ from the stored text, so a save that slipped
    // through would be noticed below.
    data.PlayCount = 1;
    EXPECT_FALSE(data.SaveData());

    store.fail_reads = false;
    EXPECT_EQ(store.Get(GameData::DataKey()), kStored);
    EXPECT_EQ(store.Size(), 1U);  // no copy kept aside either: nothing unreadable was read
}

TEST_F(RecordStoreTest, TheSameStoreReadAfterItRecoveredLoadsTheRecord)
{
    store.Set(GameData::DataKey(), kStored);
    store.fail_reads = true;
    Restart();
    GameData::Instance();
    store.fail_reads = false;
    // Recovery of the store alone does not lift the refusal; the record has to be loaded again.
    Restart();
    EXPECT_EQ(GameData::Instance().PlayCount, 7);
    EXPECT_EQ(GameData::LastLoad().outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(GameData::Instance().SaveData());
}

TEST(KeepUnreadableTextTest, RefusesToKeepACopyWhereTheStoreCannotBeRead)
{
    MemoryKeyValueStore store;
    store.Set("k", "earlier copy");
    store.fail_reads = true;
    // The key may hold an earlier copy that cannot be seen, so nothing is written and no key is
    // returned.
    EXPECT_EQ(KeepUnreadableText(store, "k", "new copy"), std::nullopt);
    store.fail_reads = false;
    EXPECT_EQ(store.Get("k"), "earlier copy");
}

TEST(SavingRefusedTest, OnlyOutcomesThatCouldLoseStoredDataRefuse)
{
    const struct {
        LoadOutcome outcome;
        bool refused;
    } cases[] = {
        {LoadOutcome::NotLoaded, false}, {LoadOutcome::Fresh, false},       {LoadOutcome::Loaded, false},
        {LoadOutcome::KeptAside, false}, {LoadOutcome::NotKeptAside, true}, {LoadOutcome::ReadFailed, true},
    };
    // KeptAside permits saving because a copy exists. The two refused outcomes leave the main key
    // as the only place of the stored text.
    for (const auto& c : cases) {
        EXPECT_EQ(SavingRefused(c.outcome), c.refused) << static_cast<int>(c.outcome);
    }
}

}  // namespace
}  // namespace Zelto::Sudoku
