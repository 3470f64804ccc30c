// The persistent key-value store of texts: the index of the store service.
//
//   KeyValueStore      - the interface: Get (missing keys say so), Set, Delete, Keys
//   SqliteStore::Open  - the store kept in one SQLite file (WAL, synchronous=FULL, one transaction per write)
//   PrivateCopy        - a database and its write-ahead log copied where SQLite can read the log
//   MemoryStore        - the same interface in memory, for runs that must not touch the disk
//   WriteBehindStore   - a store whose writes can be handed to a thread of its own (SetLater)
//   UnusableStore      - stands in for a store that cannot be opened: keeps nothing, and reads fail
//                        where a store file is there but unusable
#pragma once

#include "platform/store/key_value_store.hpp"
#include "platform/store/memory_store.hpp"
#include "platform/store/private_copy.hpp"
#include "platform/store/sqlite_store.hpp"
#include "platform/store/unusable_store.hpp"
#include "platform/store/write_behind_store.hpp"
