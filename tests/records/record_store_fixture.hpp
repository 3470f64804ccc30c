// A fixture that gives every test its own in-memory store behind the root record.
#pragma once

#include <gtest/gtest.h>

#include "records/format/key_value_store.hpp"
#include "records/root/game_data.hpp"

namespace Zelto::Sudoku::Testing {

class RecordStoreTest : public ::testing::Test {
protected:
    void SetUp() override { GameData::UseStore(&store); }
    void TearDown() override { GameData::UseStore(nullptr); }

    // Forgets the loaded record, as a restart of the process would.
    void Restart() { GameData::UseStore(&store); }

    MemoryKeyValueStore store;
};

}  // namespace Zelto::Sudoku::Testing
