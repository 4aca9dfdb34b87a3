// A text that is handed out line by line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace velk {

class LineBuffer {
public:
    LineBuffer() = default;
    explicit LineBuffer(std::string text) : text_(std::move(text)) {}

    // With its line feed, which only the last line may lack. None when no text is left.
    std::optional<std::string> TakeLine() {
        if (taken_ == text_.size()) return std::nullopt;
        const std::size_t feed = text_.find('\n', taken_);
        const std::size_t end = feed == std::string::npos ? text_.size() : feed + 1;
        const std::size_t start = std::exchange(taken_, end);
        return text_.substr(start, end - start);
    }

private:
    std::string text_;
    std::size_t taken_ = 0;
};

}  // namespace velk
