// What each fuzz target provides to the driver (FuzzDriver.cpp): one input
// per call, and the words its inputs are made of. A target catches the
// project's own error types (a refused input is a fine outcome) and lets
// anything else escape, which the driver counts as a failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

// Runs one input; returns 0.
int FuzzOne(const uint8_t* data, std::size_t size);

// Tokens the mutator inserts, so mutants stay close to the input language.
std::vector<std::string> FuzzDictionary();

namespace QuarnFuzz {

// Throws a std::logic_error naming the first cause in the chain of `error`
// (its nested exceptions) that is neither one of the project's error types
// nor one of `allowedCauses` (a test of the cause's own type).
void RequireOwnCauses(const std::exception& error, bool (*allowedCause)(const std::exception&) = nullptr);

}  // namespace QuarnFuzz
