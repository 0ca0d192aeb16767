// Each NAME_fuzz.cpp defines Seeds and Check, and becomes the libFuzzer program NAME_fuzz.
#pragma once

#include <initializer_list>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"

namespace vekt::fuzz {

/// A few small inputs that between them show every feature of the format.
std::vector<Bytes> Seeds();
/// Feeds one input to the parser, and states with REQUIRE what must hold whatever the input is.
void Check(ByteView input);

/// UTF-8, in which a malformed sequence stands for an unpaired surrogate.
Text AsText(ByteView input);
std::vector<Bytes> TextSeeds(std::initializer_list<TextView> texts);

[[noreturn]] void Violated(const char* file, int line, const char* condition);

}  // namespace vekt::fuzz

#define REQUIRE(...) ((__VA_ARGS__) ? void() : ::vekt::fuzz::Violated(__FILE__, __LINE__, #__VA_ARGS__))
