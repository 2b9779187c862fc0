// The lists a data source fills for the designer: a list box of commands and a host
// string array of data items, each made for one call and destroyed after it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "MervikBinding.h"

// A hidden, unsorted list box, so that the entries keep the order the source added them in.
class ScratchListBox {
public:
    explicit ScratchListBox(HWND owner);
    ~ScratchListBox();
    ScratchListBox(const ScratchListBox&) = delete;
    ScratchListBox& operator=(const ScratchListBox&) = delete;
    HWND Handle() const { return list_; }
    std::vector<std::string> Strings() const;

private:
    HWND list_;
};

class ScratchStringArray {
public:
    explicit ScratchStringArray(const MervikBinding& mervik);
    ~ScratchStringArray();
    ScratchStringArray(const ScratchStringArray&) = delete;
    ScratchStringArray& operator=(const ScratchStringArray&) = delete;
    DWORD Handle() const { return array_; }
    // The first count strings, as far as the array holds them.
    std::vector<std::string> Strings(int count) const;

private:
    const MervikBinding& mervik_;
    DWORD array_;
};

// "a, b, c", or "nothing".
std::string JoinNames(const std::vector<std::string>& names);
