// A font for the tests that look at external leading, which the machine's
// fonts lack: the file GDI holds for a face, with its family renamed (to a name
// of the same length) and its line gap set, added to this process only.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class GappedFont {
public:
    GappedFont(const char* face, const char* renamed, int lineGapUnits) {
        HDC dc = CreateCompatibleDC(nullptr);
        HFONT font = CreateFontA(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                                 VARIABLE_PITCH, face);
        HGDIOBJ previous = SelectObject(dc, font);
        DWORD size = GetFontData(dc, 0, 0, nullptr, 0);
        if (size != GDI_ERROR && size > 12) {
            m_data.resize(size);
            GetFontData(dc, 0, 0, m_data.data(), size);
        }
        SelectObject(dc, previous);
        DeleteObject(font);
        DeleteDC(dc);
        if (m_data.empty())
            return;
        std::string from(face), to(renamed);
        for (size_t t = 0, tables = Word(4); t < tables; ++t) {
            size_t record = 12 + 16 * t;
            std::string tag(reinterpret_cast<const char*>(&m_data[record]), 4);
            size_t offset = Long(record + 8), length = Long(record + 12);
            if (tag == "hhea") {
                m_data[offset + 8] = BYTE(lineGapUnits >> 8);
                m_data[offset + 9] = BYTE(lineGapUnits);
            } else if (tag == "name") {
                for (size_t at = offset; at + 2 * from.size() <= offset + length; ++at)
                    for (size_t step : {1, 2}) // the name as 8-bit text and as UTF-16
                        if (Matches(at, from, step))
                            for (size_t c = 0; c < to.size(); ++c)
                                m_data[at + c * step + step - 1] = BYTE(to[c]);
            }
        }
        DWORD added = 0;
        m_handle = AddFontMemResourceEx(m_data.data(), DWORD(m_data.size()), nullptr, &added);
    }
    ~GappedFont() {
        if (m_handle != nullptr)
            RemoveFontMemResourceEx(m_handle);
    }
    bool Added() const { return m_handle != nullptr; }

private:
    size_t Word(size_t at) const { return size_t(m_data[at]) << 8 | m_data[at + 1]; }
    size_t Long(size_t at) const { return Word(at) << 16 | Word(at + 2); }
    bool Matches(size_t at, const std::string& text, size_t step) const {
        for (size_t c = 0; c < text.size(); ++c)
            if (m_data[at + c * step + step - 1] != BYTE(text[c]) ||
                (step == 2 && m_data[at + c * 2] != 0))
                return false;
        return true;
    }
    std::vector<BYTE> m_data;
    HANDLE m_handle = nullptr;
};
