#include "KDataSourceLink.h"

#include "KDesigner.h"
#include "KListAdapter.h"
#include "KSourceWindow.h"
#include "KindTable.h"
#include "PropertyKeys.h"

namespace {
// A string array of the host's for one call; destroyed with the holder.
class ScratchArray {
public:
    ScratchArray() : m_handle(HostCreateStringArray(5)) {}
    ~ScratchArray() {
        if (m_handle != 0)
            HostDestroyStringArray(m_handle);
    }
    ScratchArray(const ScratchArray&) = delete;
    ScratchArray& operator=(const ScratchArray&) = delete;
    HOSTSTRARRAY Get() const { return m_handle; }
    // Hands each of the first `count` texts to take, which answers false to
    // stop.  A module that reports more texts than it stored is read up to
    // the first text missing.
    template <class Take> void ForEach(int count, Take take) const {
        for (int i = 0; i < count; ++i) {
            HOSTSTR text = 0;
            const char* chars =
                HostGetArrayString(m_handle, &text, i) ? HostLockString(text, nullptr) : nullptr;
            if (chars == nullptr || !take(chars, i))
                return;
        }
    }

private:
    HOSTSTRARRAY m_handle;
};
} // namespace

CKDataSourceLink::CKDataSourceLink() : CKWiringObject(HITEM(0)) {}

CKDataSourceLink::CKDataSourceLink(HITEM item) : CKWiringObject(item) {
    LoadModule();
}

CKDataSourceLink::CKDataSourceLink(HWND window) : CKWiringObject(window) {
    LoadModule();
}

HWND CKDataSourceLink::AttachItem(HITEM item) {
    HWND window = CKWiringObject::AttachItem(item);
    m_module.Release();
    m_bAttempted = 0;
    LoadModule();
    return window;
}

HOUTLINE CKDataSourceLink::AttachWindow(HWND window) {
    HOUTLINE outline = CKWiringObject::AttachWindow(window);
    m_module.Release();
    m_bAttempted = 0;
    LoadModule();
    return outline;
}

BOOL CKDataSourceLink::LoadModule() {
    // Re-targeted through the wiring object's own attach (FindDataSource,
    // GetParent, ...): the module held is the previous item's.
    if (m_bAttempted && (m_hLoadedOutline != GetOutline() || m_hLoadedItem != GetItem())) {
        m_module.Release();
        m_bAttempted = 0;
    }
    if (m_bAttempted)
        return 1;
    m_bAttempted = 1;
    m_hLoadedOutline = GetOutline();
    m_hLoadedItem = GetItem();
    m_strModule.Empty();
    GetProperty(kind::DataSourceModule, m_strModule);
    // Every entry but the visualizer check, which only a source window asks.
    return m_module.Load(m_strModule, DS_IS_VALID_VISUALIZER) ? 1 : 0;
}

int CKDataSourceLink::FillItemList(HWND list, int position) {
    if (list == nullptr || !IsWindow(list))
        return 0;
    LoadModule();
    if (m_module.Entries().Chosen(DS_ENUM_ITEMS) == DS_ENTRY_COUNT)
        return -1;
    ScratchArray array;
    if (array.Get() == 0)
        return -1;
    int count = m_module.Entries().EnumItems(Target(), array.Get());
    array.ForEach(count, [&](const char* text, int i) {
        DataSourceListRecord* record = NewListRecord(text, LIST_ROW_DATA_ITEM, i == 0 ? 1 : 0);
        if (record == nullptr)
            return false;
        record->parentRow = DWORD(position - 1);
        InsertListRecord(list, position, record);
        return true;
    });
    return count;
}

int CKDataSourceLink::ListCommands(HWND list, DWORD) {
    if (list == nullptr || !IsWindow(list))
        return 0;
    LoadModule();
    return m_module.Entries().EnumCommands(Target(), list);
}

int CKDataSourceLink::FillValueList(HWND list, DWORD key) {
    if (list == nullptr || !IsWindow(list))
        return 0;
    LoadModule();
    if (m_module.Entries().Chosen(DS_ENUM_VALUES) == DS_ENTRY_COUNT)
        return -1;
    ScratchArray array;
    if (array.Get() == 0)
        return 0;
    int count = m_module.Entries().EnumValues(Target(), array.Get(), key);
    array.ForEach(count, [&](const char* text, int) {
        SendListMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        return true;
    });
    return 0;
}

int CKDataSourceLink::EnumValues(DWORD stringArray, DWORD key) {
    LoadModule();
    if (m_module.Entries().Chosen(DS_ENUM_VALUES) == DS_ENTRY_COUNT)
        return -1;
    if (stringArray == 0)
        return 0;
    return m_module.Entries().EnumValues(Target(), stringArray, key);
}

int CKDataSourceLink::FormatCommander(DWORD outline, DWORD item) {
    LoadModule();
    auto format = m_module.Entry<PFN_DSFormatCommander>(DS_FORMAT_COMMANDER);
    return format != nullptr ? format(outline, item) : 0;
}

int CKDataSourceLink::FormatVisualizer(DWORD outline, DWORD item, DWORD option) {
    LoadModule();
    auto format = m_module.Entry<PFN_DSFormatVisualizer>(DS_FORMAT_VISUALIZER);
    return format != nullptr ? format(outline, item, m_hItem, option) : 0;
}

BOOL CKDataSourceLink::IsValidVisualizer(CKWiringObject& candidate, int* value) {
    CKSourceWindow source(m_hOutline, m_hItem);
    CKWiredChild child(candidate.GetOutline(), candidate.GetItem());
    return source.IsValidVisualizer(child, value != nullptr ? *value : 0);
}

// The wiring object's lookup of its source, kept with the class it fills: the
// wiring object itself knows nothing of modules.
BOOL CKWiringObject::GetWiredSource(CKDataSourceLink& out) {
    CKString sourceName;
    GetNamedProperty(key::Source, sourceName);
    CKWiringObject container, parent;
    GetContainer(container);
    container.GetParent(parent);
    CKDesigner search(container.GetItem());
    // A child form of an MDI window finds the sources of the whole MDI window.
    if (parent.GetKind() == kind::MDIContents) {
        CKWiringObject mdi;
        parent.GetParent(mdi);
        search = CKDesigner(mdi.GetItem());
    }
    CKWiringObject found;
    if (!search.FindDataSource(sourceName, found))
        return 0;
    // The link's own attach, which gives up the module it held and loads the source's.
    out.AttachItem(found.GetItem());
    out.LoadModule();
    return 1;
}
