#pragma once
// The sorted macro list orders names as every sorted name list does.

#include "keys/NameOrder.h"
