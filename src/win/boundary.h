// The two places where exceptions stop: no host expects one from a COM method or a window.
#pragma once

#include <windows.h>

#include <new>

namespace velk {

// A failure that the caller of the COM method is to see as it stands.
struct ComError {
    HRESULT code;
};

inline void ThrowIfFailed(HRESULT result) {
    if (FAILED(result)) throw ComError{result};
}

template <typename Body>
HRESULT ComBoundary(Body&& body) noexcept {
    try {
        return body();
    } catch (const ComError& error) {
        return error.code;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// A message has nobody to report to: one that fails counts as handled.
template <typename Body>
LRESULT WindowBoundary(Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return 0;
    }
}

}  // namespace velk
