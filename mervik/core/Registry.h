// A table of objects addressed by 32-bit handles, as Windows' own handle
// tables do it: a handle is a slot index (low 22 bits, plus one, so that no
// handle is 0) and the slot's reuse count (high 10 bits).
//
// A removed object's slot is reused, so the table holds about as many slots as
// the most objects ever alive at once, however long a session runs.  Its old
// handles stay refused: the slot's count has moved on.  No handle is ever valid
// twice: a slot whose count is spent is retired instead of reused.  Free slots
// come back oldest first, so under steady churn the slots retire in the order
// they were made, and a page of slots that are all retired is given back: the
// memory stays flat while the index space (4 million slots of 1024 uses each,
// the 32-bit handle space) is spent.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace mervik {

template <class T> class Registry {
public:
    static constexpr unsigned kIndexBits = 22;
    static constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr uint32_t kReuses = 1u << (32 - kIndexBits);
    static constexpr uint32_t kMaxSlots = kIndexMask - 1; // the index plus one fits the mask
    static constexpr uint32_t kPageSlots = 4096;           // slots are made and given back by pages

    // The new object's handle; throws std::length_error when the handle space is spent.
    uint32_t Add(std::unique_ptr<T> object) {
        uint32_t handle = NextHandle();
        uint32_t index = IndexOf(handle);
        if (free_.empty()) {
            if (index % kPageSlots == 0)
                pages_.push_back(std::make_unique<Page>());
            ++slotCount_;
        } else {
            free_.pop_front();
        }
        SlotAt(index)->object = std::move(object);
        ++live_;
        return handle;
    }

    // The handle the next Add will return, for objects that record their own.
    // Throws std::length_error when there is none left.
    uint32_t NextHandle() const {
        if (!free_.empty())
            return HandleOf(free_.front(), SlotAt(free_.front())->reuses);
        if (slotCount_ >= kMaxSlots)
            throw std::length_error("handle space exhausted");
        return HandleOf(slotCount_, 0);
    }

    T* Find(uint32_t handle) const {
        uint32_t low = handle & kIndexMask;
        if (low == 0 || low > slotCount_)
            return nullptr;
        const Slot* slot = SlotAt(low - 1);
        return slot != nullptr && slot->reuses == (handle >> kIndexBits) ? slot->object.get()
                                                                          : nullptr;
    }

    std::unique_ptr<T> Remove(uint32_t handle) {
        if (Find(handle) == nullptr)
            return nullptr;
        uint32_t index = IndexOf(handle);
        Slot* slot = SlotAt(index);
        std::unique_ptr<T> object = std::move(slot->object);
        --live_;
        if (++slot->reuses < kReuses)
            free_.push_back(index);
        else
            Retire(index);
        return object;
    }

    std::size_t LiveCount() const { return live_; }
    // The slots whose memory is held (live, free, or retired on a page still in use).
    std::size_t SlotCount() const {
        std::size_t held = 0;
        for (const auto& page : pages_)
            held += page ? kPageSlots : 0;
        return held;
    }

private:
    struct Slot {
        std::unique_ptr<T> object;
        uint32_t reuses = 0; // how often the slot was freed; its handles carry it
    };
    struct Page {
        std::array<Slot, kPageSlots> slots;
        uint32_t retired = 0;
    };

    static uint32_t HandleOf(uint32_t index, uint32_t reuses) {
        return (reuses << kIndexBits) | (index + 1);
    }
    static uint32_t IndexOf(uint32_t handle) { return (handle & kIndexMask) - 1; }

    // Null for a slot on a page that was given back.
    Slot* SlotAt(uint32_t index) const {
        Page* page = pages_[index / kPageSlots].get();
        return page != nullptr ? &page->slots[index % kPageSlots] : nullptr;
    }

    void Retire(uint32_t index) {
        std::unique_ptr<Page>& page = pages_[index / kPageSlots];
        if (++page->retired == kPageSlots)
            page.reset();
    }

    std::vector<std::unique_ptr<Page>> pages_;
    uint32_t slotCount_ = 0;    // slots ever made: the next new index
    std::deque<uint32_t> free_; // oldest free slot first
    std::size_t live_ = 0;
};

} // namespace mervik
