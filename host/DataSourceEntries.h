// The entries of the data-source protocol found in one loaded module, and the
// rule by which a caller picks between the two forms of a listing entry: the
// item's form (addressed by outline and item) where the module exports it,
// else the plain form (addressed by the component's design window).  The
// component framework and the designer both call a module through this, so
// the rule is written once.  Header only: whoever links the protocol has it.
#pragma once

#include "KDataSourceProtocol.h"

// The component a listing entry is asked about, in both of its addresses.
struct DataSourceTarget {
    DWORD outline;
    DWORD item;
    HWND window;
};

class DataSourceEntries {
public:
    // Looks up the first `count` entries, in lookup order, in `module`; the
    // rest, and every entry of a null module, are absent.
    void Find(HMODULE module, int count) {
        Clear();
        if (module == nullptr)
            return;
        for (int i = 0; i < count && i < DS_ENTRY_COUNT; ++i)
            m_entries[i] = GetProcAddress(module, kDataSourceEntryNames[i]);
    }
    void Clear() {
        for (FARPROC& entry : m_entries)
            entry = nullptr;
    }

    bool Has(DataSourceEntry entry) const { return m_entries[entry] != nullptr; }
    template <class Pfn> Pfn Entry(DataSourceEntry entry) const {
        return reinterpret_cast<Pfn>(reinterpret_cast<void*>(m_entries[entry]));
    }

    // The form a caller uses of the listing entry whose plain form is `plain`
    // (DS_ENUM_ITEMS, DS_ENUM_COMMANDS or DS_ENUM_VALUES; its item's form is
    // the next entry): the item's form where exported, else the plain form;
    // DS_ENTRY_COUNT where the module exports neither.
    DataSourceEntry Chosen(DataSourceEntry plain) const {
        DataSourceEntry itemForm = DataSourceEntry(plain + 1);
        if (Has(itemForm))
            return itemForm;
        return Has(plain) ? plain : DS_ENTRY_COUNT;
    }

    // The listing entries, each through its chosen form; -1 where the module
    // exports neither form.
    int EnumItems(const DataSourceTarget& target, DWORD stringArray) const {
        return CallChosen<PFN_DSEnumItemsItem, PFN_DSEnumItems>(
            DS_ENUM_ITEMS,
            [&](auto form) { return form(target.outline, target.item, stringArray); },
            [&](auto form) { return form(target.window, stringArray); });
    }
    int EnumCommands(const DataSourceTarget& target, HWND list) const {
        return CallChosen<PFN_DSEnumCommandsItem, PFN_DSEnumCommands>(
            DS_ENUM_COMMANDS, [&](auto form) { return form(target.outline, target.item, list); },
            [&](auto form) { return form(target.window, list); });
    }
    int EnumValues(const DataSourceTarget& target, DWORD stringArray, DWORD key) const {
        return CallChosen<PFN_DSEnumValuesItem, PFN_DSEnumValues>(
            DS_ENUM_VALUES,
            [&](auto form) { return form(stringArray, target.outline, target.item, key); },
            [&](auto form) { return form(stringArray, target.window, key); });
    }

private:
    template <class ItemPfn, class PlainPfn, class CallItem, class CallPlain>
    int CallChosen(DataSourceEntry plain, CallItem callItem, CallPlain callPlain) const {
        DataSourceEntry form = Chosen(plain);
        if (form == DS_ENTRY_COUNT)
            return -1;
        return form == plain ? callPlain(Entry<PlainPfn>(plain)) : callItem(Entry<ItemPfn>(form));
    }

    FARPROC m_entries[DS_ENTRY_COUNT] = {};
};
