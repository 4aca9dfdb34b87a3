/*
 * Turns errors into reports: Require throws on a failed result, RunGuarded catches, and Fail
 * passes the text to a replaceable reporter that by default prints it and ends the process.
 */
#include "support/failure.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace velk::test {
namespace {

void PrintAndExit(const std::string& what, Where where) {
    std::printf("%s:%d: %s\n", where.file_name(), static_cast<int>(where.line()), what.c_str());
    std::fflush(stdout);
    // Runs no destructors and need not flush streams, hence the fflush before it.
    std::_Exit(EXIT_FAILURE);
}

auto* report = &PrintAndExit;

}  // namespace

void Fail(const std::string& what, Where where) {
    report(what, where);
}

void SetFailureReporter(void (*reporter)(const std::string&, Where)) {
    report = reporter;
}

void RunGuarded(const std::function<void()>& code, Where where) {
    try {
        code();
    } catch (const std::exception& error) {
        Fail(error.what(), where);
    }
}

void Require(long result, const std::string& what) {
    // Failures are negative, so S_FALSE passes.
    if (result >= 0) return;
    std::ostringstream text;
    text << what << " failed with 0x" << std::hex << result;
    throw std::runtime_error(text.str());
}

}  // namespace velk::test
