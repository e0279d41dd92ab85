#include <gtest/gtest.h>

#include "console/failure.h"
#include "console/scripted.h"

using namespace console;

TEST(Files, itemsRoundTrip) {}
