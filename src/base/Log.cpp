/*
 * Sends each line to the redirected sink or else to the terminal, both held in one shared output
 * that is made on first use. Exceptions are first turned into text, with their nested causes, and
 * then take the same path as other lines.
 */
#include "base/Log.h"

#include <memory>
#include <mutex>
#include <typeinfo>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "base/TypeName.h"

namespace velmoria {
namespace {

struct Output {
    Output() { terminal.set_pattern("%T.%e %^%l%$ %v"); }

    // Recursive, because the sink runs under the lock and may itself log on the same thread.
    std::recursive_mutex mutex;
    Log::Sink sink;
    // This sink does no locking of its own and relies on the mutex above.
    spdlog::logger terminal{"velmoria", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        std::string text = fmt::format("{}: {}", TypeName(typeid(caught)), caught.what());
        const auto* nested = dynamic_cast<const std::nested_exception*>(&caught);
        // The nested pointer is null when nothing was being handled at the throw, and a null one
        // must not be rethrown.
        if (nested && nested->nested_ptr()) text += "\n  from " + Describe(nested->nested_ptr());
        return text;
    } catch (...) {
        return "An exception of unknown type";
    }
}

}  // namespace

void Log::Redirect(Sink sink) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().sink = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view line) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (output.sink) {
        output.sink(level, line);
    } else {
        // Passed as an argument, so that braces in the line are not read as a format.
        output.terminal.log(ToSpdlog(level), "{}", line);
    }
}

void Log::Exception(const std::exception_ptr& error) {
    if (error) Write(LogLevel::Error, Describe(error));
}

}  // namespace velmoria
