// The string and string-array operations of the library and the run record.
#include <cctype>

#include "ItemKinds.h"
#include "Library.h"

namespace mervik {
namespace {

// The texts the library gives by number, besides the data types' names,
// which it gives under the number of the kind that declares each type.
struct NumberedText {
    int id;
    const char* text;
};
const NumberedText kTexts[] = {
    {kind::Returns, "Returns"},
    {1001, "MERVIK outline library"},
};

} // namespace

bool Library::SetStringSize(uint32_t* h, uint32_t bytes) {
    if (h == nullptr)
        return false;
    if (*h == 0) {
        *h = strings.Create(bytes);
        return *h != 0;
    }
    return strings.Resize(*h, bytes);
}

char* Library::LockString(uint32_t h, uint32_t* length) {
    HostString* string = strings.Find(h);
    if (length != nullptr)
        *length = string != nullptr ? static_cast<uint32_t>(string->Length()) : 0;
    return string != nullptr ? string->bytes.data() : nullptr;
}

bool Library::FreeString(uint32_t h) {
    return strings.Free(h);
}

// A label caption: each word starts with a capital, the rest in small letters.
uint32_t Library::ConvertText(uint32_t h) {
    if (strings.Find(h) == nullptr)
        return 0;
    std::string text = strings.TextOf(h);
    bool wordStart = true;
    for (char& c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            wordStart = false;
            continue;
        }
        c = static_cast<char>(wordStart ? std::toupper(byte) : std::tolower(byte));
        wordStart = c == ' ';
    }
    return strings.WriteKept(libraryScratch_, text);
}

uint32_t Library::StringById(int id) {
    for (const NumberedText& entry : kTexts)
        if (entry.id == id)
            return strings.WriteKept(keptById_[id], entry.text);
    if (const char* typeName = DataTypeName(id))
        return strings.WriteKept(keptById_[id], typeName);
    return 0;
}

uint32_t Library::CreateStringArray(int initialCount) {
    return strings.CreateArray(initialCount);
}

bool Library::ResizeStringArray(uint32_t a, int first, int count) {
    return strings.ResizeArray(a, first, count);
}

bool Library::SetArrayString(uint32_t a, uint32_t h, int index) {
    return strings.SetArrayString(a, h, index);
}

bool Library::GetArrayString(uint32_t a, uint32_t* h, int index) {
    return strings.GetArrayString(a, h, index);
}

bool Library::DestroyStringArray(uint32_t a) {
    return strings.DestroyArray(a);
}

bool Library::SetExecuting(bool executing) {
    bool previous = run.executing;
    run.executing = executing;
    return previous;
}

bool Library::Execute(const char* command, int mode, uint32_t* result) {
    if (command == nullptr)
        return false;
    run.lastCommand = command;
    run.lastMode = mode;
    ++run.executions;
    uint32_t value = run.result;
    // A start that fails still writes the result set for a recorded command.
    bool done = run.starter != nullptr ? run.starter(command, &value) : run.answer;
    if (result != nullptr)
        *result = value;
    return done;
}

} // namespace mervik
