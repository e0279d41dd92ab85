#pragma once
// Parameterised tests are known by their case's name, in the test list and
// in the output alike, never by the bytes of the case: each case table's
// struct has a `name`, the suite is instantiated with CaseName, and the
// struct's PrintTo prints the name.
#include <gtest/gtest.h>

#include <string>

namespace support {

struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace support
