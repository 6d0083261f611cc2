#pragma once
// The two errors the game raises through the engine: a scene reference that is
// unset or destroyed, and an enum value that a mapping does not cover. Both end
// only the callback they occur in (the engine catches them at every entry point).
#include <stdexcept>
#include <string>
#include <string_view>

namespace plat {

class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(std::string_view what_was_missing)
        : std::runtime_error("Missing reference: " + std::string(what_was_missing) +
                             " is unset or has been destroyed") {}
};

// An out-of-range argument, naming the parameter and carrying the value.
class ArgumentOutOfRange : public std::out_of_range {
public:
    ArgumentOutOfRange(std::string_view parameter, long long value)
        : std::out_of_range("Argument out of range: " + std::string(parameter) + " = " + std::to_string(value)),
          parameter_(parameter),
          value_(value) {}
    const std::string& parameter() const { return parameter_; }
    long long value() const { return value_; }

private:
    std::string parameter_;
    long long value_;
};

}  // namespace plat
