// Ordered lists that own their elements and keep the deleted ones until they are reported.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "model/element.h"

namespace velk {

// Elements in order, seen as references. They never move in memory, so a pointer to one stays
// valid however the list changes around it. A const list has a fixed shape, not fixed elements.
template <typename T>
class OwnedList {
    using Owners = std::vector<std::unique_ptr<T>>;

public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(typename Owners::const_iterator at) : at_(at) {}

        T& operator*() const { return **at_; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) { return Iterator(at_++); }
        bool operator==(const Iterator&) const = default;

    private:
        typename Owners::const_iterator at_;
    };

    Iterator begin() const { return Iterator(owners_.begin()); }
    Iterator end() const { return Iterator(owners_.end()); }
    bool empty() const { return owners_.empty(); }
    std::size_t size() const { return owners_.size(); }
    T& operator[](std::size_t at) const { return *owners_[at]; }
    T& back() const { return *owners_.back(); }

    template <typename Test>
    T* FindFirst(Test test) const {
        const auto found = std::ranges::find_if(*this, test);
        return found == end() ? nullptr : &*found;
    }

    template <typename Test>
    T* FindLast(Test test) const {
        const auto found = std::find_if(owners_.rbegin(), owners_.rend(),
                                        [&](const auto& owner) { return test(*owner); });
        return found == owners_.rend() ? nullptr : found->get();
    }

    // For a loop whose body may reorder the list or add to it.
    std::vector<T*> Snapshot() const {
        std::vector<T*> elements;
        elements.reserve(size());
        for (T& element : *this) elements.push_back(&element);
        return elements;
    }

    T& Insert(std::size_t at, std::unique_ptr<T> element) {
        return **owners_.insert(Position(at), std::move(element));
    }
    T& Prepend(std::unique_ptr<T> element) { return Insert(0, std::move(element)); }
    T& Append(std::unique_ptr<T> element) { return Insert(size(), std::move(element)); }

    // Goes behind its equals in a list that is in the order of `less`.
    template <typename Less>
    T& InsertSorted(std::unique_ptr<T> element, Less less) {
        const auto at = std::upper_bound(owners_.begin(), owners_.end(), element, ByElement(less));
        return **owners_.insert(at, std::move(element));
    }

    template <typename Less>
    void Sort(Less less) {
        std::stable_sort(owners_.begin(), owners_.end(), ByElement(less));
    }

    std::unique_ptr<T> ExtractAt(std::size_t at) {
        std::unique_ptr<T> element = std::move(owners_[at]);
        owners_.erase(Position(at));
        return element;
    }

    // The element must be in the list.
    std::unique_ptr<T> Extract(const T& element) {
        const auto found = std::ranges::find(owners_, &element, &std::unique_ptr<T>::get);
        return ExtractAt(static_cast<std::size_t>(found - owners_.begin()));
    }

    void Clear() { owners_.clear(); }

private:
    auto Position(std::size_t at) { return owners_.begin() + static_cast<std::ptrdiff_t>(at); }

    template <typename Less>
    static auto ByElement(Less less) {
        return [less](const auto& a, const auto& b) { return less(*a, *b); };
    }

    Owners owners_;
};

enum class ReportOrder { OldestFirst, NewestFirst };

// What the container learns of an element that leaves its list.
enum class Notice {
    IfKnown,  // a new element is freed, any other waits to be reported
    Always,
    Never,
};

// The live elements, and beside them those whose deletion is still to be reported.
template <typename T, ReportOrder order = ReportOrder::NewestFirst>
class TrackedList : public OwnedList<T> {
public:
    // In the order in which they are reported.
    const OwnedList<T>& Deleted() const { return deleted_; }
    void ForgetDeleted() { deleted_.Clear(); }

    void Remove(const T& element, Notice notice = Notice::IfKnown) {
        Retire(this->Extract(element), notice);
    }

    // Takes over an element that has already left the live list.
    void Retire(std::unique_ptr<T> element, Notice notice, Status status = Status::Deleted) {
        if (notice == Notice::Never) return;
        if (notice == Notice::IfKnown && element->status == Status::New) return;
        element->status = status;
        deleted_.Insert(order == ReportOrder::NewestFirst ? 0 : deleted_.size(),
                        std::move(element));
    }

private:
    OwnedList<T> deleted_;
};

}  // namespace velk
