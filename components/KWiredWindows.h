// The child windows that take part in wiring: visualizers, which show one data
// item of a source, and commanders (push buttons), which send one of its
// commands.  Each reads its two wiring properties once, when it is built: the
// strings are a cache that only SetSource updates.  They report the child
// window's run-time class; destroying them leaves the outline unchanged.
#pragma once

#include "KChildWindow.h"

class CKWiredChild : public CKChildWindow {
public:
    CKWiredChild(HOUTLINE outline, HITEM item) : CKChildWindow(outline, item) {}
    ~CKWiredChild() override = default;
};

class CKVisualizerWindow : public CKWiredChild {
public:
    CKVisualizerWindow(HOUTLINE outline, HITEM item);
    ~CKVisualizerWindow() override = default;

    // An empty text names the window from the host's default name, its data
    // item, "_" and its source; the name the window ends with is recorded as
    // SYMBOLNAME.
    BOOL SetText(const char* text, BOOL verbatim) override;
    using CKItem::SetText;

    CKString GetSource() const { return m_strSource; }
    // The cache follows only when the host takes the property.
    BOOL SetSource(CKString name);
    // Forgets the record of an established wiring; SOURCE and ITEM stay.
    BOOL ClearWiring();

    CKString m_strItem;
    CKString m_strSource;
};

class CKCommanderWindow : public CKWiredChild {
public:
    CKCommanderWindow(HOUTLINE outline, HITEM item);
    ~CKCommanderWindow() override = default;

    // As the visualizer's, named from the command; SYMBOLNAME is not written.
    BOOL SetText(const char* text, BOOL verbatim) override;
    using CKItem::SetText;

    CKString GetSource() const { return m_strSource; }
    BOOL SetSource(CKString name);

    CKString m_strCommand;
    CKString m_strSource;
};
