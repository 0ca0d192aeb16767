// Hashed containers whose keys ignore case, as distinguished names and attribute names do.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "base/text.h"

namespace vekt {

using TextSet = std::unordered_set<Text, HashIgnoringCase, EqualIgnoringCase>;

template <class T>
using TextMap = std::unordered_map<Text, T, HashIgnoringCase, EqualIgnoringCase>;

}  // namespace vekt
