// The log, and the two ways an error travels: thrown with Fail, caught and logged by Guarded.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace velmoria {

enum class LogLevel { Info, Warning, Error };

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Sends all lines to `sink` in place of the terminal; an empty sink restores the terminal.
void Redirect(Sink sink);
/// Safe from any thread.
void Write(LogLevel level, std::string_view line);
/// Logs an exception as an error, with its type and those nested in it.
void Exception(const std::exception_ptr& error = std::current_exception());

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(arguments)...));
}

}  // namespace Log

/// Throws a `std::runtime_error` with the formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... arguments) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(arguments)...));
}

/// Runs `action`; an exception that leaves it is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        Log::Exception();
    }
}

}  // namespace velmoria
