/*
 * Hands out host strings and string arrays by handle, and tracks which owner each string has. Add
 * and Release are the only ways a string comes and goes. Release sends small freed strings to a
 * spare list, and Add takes them back from it. Add and Release also keep liveCallerStrings_
 * counting the caller-owned strings. An array holds string handles, and SetArrayString moves a
 * caller's string into one. DestroyArray and ResizeArray release the strings an array gives up.
 */
#include "StringStore.h"

#include <cassert>
#include <cstring>

namespace mervik {

StringStore::~StringStore() = default;

uint32_t StringStore::Add(std::size_t size, StringOwner owner) {
    std::unique_ptr<HostString> string;
    if (spare_.empty()) {
        string = std::make_unique<HostString>();
    } else {
        // A spare string keeps its capacity, so assign below can reuse its memory.
        string = std::move(spare_.back());
        spare_.pop_back();
    }
    // There is one byte beyond size for the terminating NUL, and every byte is zero.
    string->bytes.assign(size + 1, '\0');
    string->owner = owner;
    uint32_t handle = strings_.Add(std::move(string));
    if (owner == StringOwner::Caller)
        ++liveCallerStrings_;
    return handle;
}

void StringStore::Release(uint32_t handle) {
    std::unique_ptr<HostString> string = strings_.Remove(handle);
    // A stale handle or a 0 handle is ignored. ResizeArray and DestroyArray rely on this for empty
    // array slots.
    if (!string)
        return;
    if (string->owner == StringOwner::Caller) {
        assert(liveCallerStrings_ > 0);
        --liveCallerStrings_;
    }
    // The spare list is capped at 16 strings with a capacity of at most 4096 bytes each. Larger
    // strings are freed here.
    if (spare_.size() < kSpareStrings && string->bytes.capacity() <= kSpareBytes)
        spare_.push_back(std::move(string));
}

uint32_t StringStore::Create(uint32_t size) {
    if (size > kMaxStringBytes)
        return 0;
    return Add(size, StringOwner::Caller);
}

bool StringStore::Resize(uint32_t handle, uint32_t size) {
    HostString* string = Find(handle);
    if (string == nullptr || size > kMaxStringBytes)
        return false;
    // New bytes are zero. When the string shrinks, the byte at size becomes the terminator.
    // Example: "abcd" resized to 2 becomes a, b, NUL.
    string->bytes.resize(size + 1, '\0');
    string->bytes[size] = '\0';
    return true;
}

uint32_t StringStore::CreateBytes(const std::string& bytes) {
    if (bytes.size() > kMaxStringBytes)
        return 0;
    uint32_t handle = Add(bytes.size(), StringOwner::Caller);
    // Add has already zero-filled the string and terminated it after bytes.size().
    std::memcpy(Find(handle)->bytes.data(), bytes.data(), bytes.size());
    return handle;
}

bool StringStore::Free(uint32_t handle) {
    HostString* string = Find(handle);
    // Strings owned by the library or by an array are refused here.
    if (string == nullptr || string->owner != StringOwner::Caller)
        return false;
    Release(handle);
    return true;
}

bool StringStore::Write(uint32_t* handle, const char* data, std::size_t length, bool withNul) {
    // Example: WriteText of "hi" gives length 2 and size 3, so the bytes are h, i, NUL plus the
    // trailing NUL, and Length() is 3. WriteBytes of "hi" gives Length() 2.
    std::size_t size = length + (withNul ? 1 : 0);
    if (handle == nullptr || size > kMaxStringBytes)
        return false;
    HostString* string = nullptr;
    if (*handle == 0) {
        *handle = Add(size, StringOwner::Caller);
        string = Find(*handle);
    } else {
        string = Find(*handle);
        if (string == nullptr)
            return false;
        string->bytes.resize(size + 1);
    }
    std::memcpy(string->bytes.data(), data, length);
    // The NUL at length ends the text for TextOf even when withNul is false.
    string->bytes[length] = '\0';
    string->bytes[size] = '\0';
    return true;
}

uint32_t StringStore::WriteKept(uint32_t& slot, const std::string& text) {
    // A slot that is 0, or whose string has been freed, gets a new library-owned string.
    if (Find(slot) == nullptr)
        slot = Add(0, StringOwner::Library);
    uint32_t handle = slot;
    // WriteText is given a copy of the handle, so a failed write leaves the slot unchanged and
    // returns 0.
    return WriteText(&handle, text) ? slot : 0;
}

bool StringStore::FreeKept(uint32_t handle) {
    HostString* string = Find(handle);
    if (string == nullptr || string->owner != StringOwner::Library)
        return false;
    Release(handle);
    return true;
}

std::string StringStore::TextOf(uint32_t handle) const {
    HostString* string = Find(handle);
    if (string == nullptr)
        return std::string();
    // Building from data() stops at the first NUL.
    return std::string(string->bytes.data());
}

uint32_t StringStore::CreateArray(int initialCount) {
    if (initialCount < 0 || initialCount > kMaxArrayCount)
        return 0;
    auto array = std::make_unique<StringArray>();
    // Each index starts with no string (0).
    array->strings.assign(static_cast<std::size_t>(initialCount), 0);
    return arrays_.Add(std::move(array));
}

bool StringStore::ResizeArray(uint32_t handle, int first, int count) {
    StringArray* array = arrays_.Find(handle);
    if (array == nullptr || count < 0 || count > kMaxArrayCount || first < 0 ||
        first > kMaxArrayCount)
        return false;
    // Strings past the new count are released before the vector shrinks. Growing adds empty (0)
    // slots.
    for (std::size_t index = static_cast<std::size_t>(count); index < array->strings.size();
         ++index)
        Release(array->strings[index]);
    array->strings.resize(static_cast<std::size_t>(count), 0);
    array->first = first;
    return true;
}

uint32_t* StringStore::ArraySlot(uint32_t handle, int index) {
    StringArray* array = arrays_.Find(handle);
    if (array == nullptr || index < array->first)
        return nullptr;
    // Indexes count from first. Example: with first 1, index 3 is position 2.
    std::size_t position = static_cast<std::size_t>(index - array->first);
    return position < array->strings.size() ? &array->strings[position] : nullptr;
}

bool StringStore::SetArrayString(uint32_t array, uint32_t handle, int index) {
    uint32_t* slot = ArraySlot(array, index);
    HostString* string = Find(handle);
    if (slot == nullptr || string == nullptr || string->owner != StringOwner::Caller)
        return false;
    // A string already at that index is released and replaced.
    if (*slot != 0)
        Release(*slot);
    // The array now owns the string, so the caller can no longer Free it, and it leaves the live
    // count.
    string->owner = StringOwner::Array;
    assert(liveCallerStrings_ > 0);
    --liveCallerStrings_;
    *slot = handle;
    return true;
}

bool StringStore::GetArrayString(uint32_t array, uint32_t* handle, int index) {
    uint32_t* slot = ArraySlot(array, index);
    if (slot == nullptr || handle == nullptr || *slot == 0)
        return false;
    if (*handle == 0) {
        *handle = *slot;
        return true;
    }
    // Otherwise the text is copied into the caller's string, up to its first NUL.
    return WriteText(handle, TextOf(*slot));
}

bool StringStore::DestroyArray(uint32_t handle) {
    std::unique_ptr<StringArray> array = arrays_.Remove(handle);
    if (!array)
        return false;
    // Every slot is released, and empty (0) slots are skipped by Release.
    for (uint32_t string : array->strings)
        Release(string);
    return true;
}

} // namespace mervik
