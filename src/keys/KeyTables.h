#pragma once
// All the static key tables in one include, for callers that need several.

#include "keys/FactoryKeyMap.h"
#include "keys/FunctionTable.h"
#include "keys/KeyLayout.h"
#include "keys/KeyRecordTable.h"
