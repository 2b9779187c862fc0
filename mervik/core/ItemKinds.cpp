/*
 * Maps item kinds to and from the names the outline shows for them and the type names that declare
 * them, and sorts kinds into groups: class definitions, library includes, top-level windows, child
 * windows and containers. Four static tables drive it: kKinds pairs each kind with its shown name,
 * and kDataTypes, kTopLevelWindows and kClassTypes pair declaration type names with kinds.
 * Kind-to-name lookups search kKinds by number, and every name lookup is a linear, case-sensitive
 * scan. Throughout, 0 means "no kind" and null means "no name".
 */
#include "ItemKinds.h"

#include <algorithm>
#include <iterator>

namespace mervik {
namespace {

struct KindEntry {
    int kind;
    const char* name;
};

// KindName binary-searches this table, so its entries must stay in ascending order of kind value;
// an entry out of order can make lookups of it or its neighbours return null. Shown names must be
// unique, because KindByName returns the first entry whose name matches.
const KindEntry kKinds[] = {
    {kind::FormWindow, "FormWindow"},
    {kind::TableWindow, "TableWindow"},
    {kind::ChildTable, "ChildTable"},
    {kind::DataField, "DataField"},
    {kind::MultilineField, "MultilineField"},
    {kind::PushButton, "PushButton"},
    {kind::RadioButton, "RadioButton"},
    {kind::CheckBox, "CheckBox"},
    {kind::BackgroundText, "BackgroundText"},
    {kind::ListBox, "ListBox"},
    {kind::ComboBox, "ComboBox"},
    {kind::Line, "Line"},
    {kind::Picture, "Picture"},
    {kind::MDIWindow, "MDIWindow"},
    {kind::GroupBox, "GroupBox"},
    {kind::CustomControl, "CustomControl"},
    {kind::Application, "Application"},
    {kind::BooleanDeclaration, "Boolean"},
    {kind::MaxDataLength, "MaxLength"},
    {kind::DataType, "DataType"},
    {kind::DateTimeDeclaration, "DateTime"},
    {kind::Description, "Description"},
    {kind::DialogBox, "DialogBox"},
    {kind::Actions, "Actions"},
    {kind::WindowHandleDeclaration, "WindowHandle"},
    {kind::FontName, "FontName"},
    {kind::FontSize, "FontSize"},
    {kind::Format, "Format"},
    {kind::Contents, "Contents"},
    {kind::WindowVariables, "WindowVariables"},
    {kind::TopLevelWindowsAnchor, "Settings"},
    {kind::Libraries, "Libraries"},
    {kind::LibraryInclude, "Include"},
    {kind::Functions, "Functions"},
    {kind::Function, "Function"},
    {kind::LocalVariables, "LocalVariables"},
    {kind::Parameters, "Parameters"},
    {kind::Returns, "Returns"},
    {kind::LongStringDeclaration, "LongString"},
    {kind::MDIContents, "MDIContents"},
    {kind::NumberDeclaration, "Number"},
    {kind::MessageActions, "MessageActions"},
    {kind::MessageAction, "On"},
    {kind::Comment, "!"},
    {kind::SessionHandleDeclaration, "SessionHandle"},
    {kind::MultilineDataType, "MultilineType"},
    {kind::StringDeclaration, "String"},
    {kind::SystemConstants, "SystemConstants"},
    {kind::TableContents, "TableContents"},
    {kind::Constants, "Constants"},
    {kind::Variables, "Variables"},
    {kind::Height, "Height"},
    {kind::Left, "Left"},
    {kind::Title, "Title"},
    {kind::Top, "Top"},
    {kind::FileHandleDeclaration, "FileHandle"},
    {kind::Width, "Width"},
    {kind::BaseClasses, "BaseClasses"},
    {kind::ClassDefinitions, "ClassDefinitions"},
    {kind::GeneralClass, "GeneralClass"},
    {kind::FormWindowClass, "FormWindowClass"},
    {kind::DialogBoxClass, "DialogBoxClass"},
    {kind::TableWindowClass, "TableWindowClass"},
    {kind::MDIWindowClass, "MDIWindowClass"},
    {kind::ClassInstance, "Instance"},
    {kind::BaseClassName, "DerivedFrom"},
    {kind::NestedContainer, "Container"},
    {kind::ChildTableWindow, "ChildTableWindow"},
    {kind::TableWindow2, "TableWindow2"},
    {kind::WindowFunctions, "WindowFunctions"},
    {kind::ClassFunctions, "ClassFunctions"},
    {kind::StaticVariables, "StaticVariables"},
    {kind::ClassName, "ClassName"},
    {kind::DynamicLibraryInclude, "DynamicInclude"},
    {kind::FormWindow2, "FormWindow2"},
    {kind::TableWindow3, "TableWindow3"},
    {kind::MDIWindow2, "MDIWindow2"},
    {kind::Function2, "MessageFunction"},
    {kind::DialogBox2, "DialogBox2"},
    {kind::TableWindow4, "TableWindow4"},
    {kind::Set, "Set"},
    {kind::Call, "Call"},
    {kind::If, "If"},
    {kind::Else, "Else"},
    {kind::ElseIf, "ElseIf"},
    {kind::While, "While"},
    {kind::Loop, "Loop"},
    {kind::Return, "Return"},
    {kind::Break, "Break"},
    {kind::Root, "Outline"},
};

struct TypeEntry {
    const char* typeName;
    int kind;
};

// The type names here contain blanks and slashes, unlike the one-word names in kKinds:
// DataTypeName(kind::DateTimeDeclaration) gives "Date/Time", while KindName gives "DateTime".
const TypeEntry kDataTypes[] = {
    {"Boolean", kind::BooleanDeclaration}, {"Date/Time", kind::DateTimeDeclaration},   {"Window Handle", kind::WindowHandleDeclaration}, {"Long String", kind::LongStringDeclaration},
    {"Number", kind::NumberDeclaration}, {"Session Handle", kind::SessionHandleDeclaration}, {"String", kind::StringDeclaration},        {"File Handle", kind::FileHandleDeclaration},
};

const TypeEntry kTopLevelWindows[] = {
    {"Form Window", kind::FormWindow},
    {"Table Window", kind::TableWindow},
    {"MDI Window", kind::MDIWindow},
    {"Dialog Box", kind::DialogBox},
};

const TypeEntry kClassTypes[] = {
    {"General Class", kind::GeneralClass},   {"Form Window Class", kind::FormWindowClass}, {"Dialog Box Class", kind::DialogBoxClass},
    {"Table Window Class", kind::TableWindowClass}, {"MDI Window Class", kind::MDIWindowClass},
};

// Compares each entry in order with an exact, case-sensitive string match, so "number" finds
// nothing. It returns 0 when no entry matches, including for an empty type name.
template <std::size_t N> int Lookup(const TypeEntry (&table)[N], const std::string& typeName) {
    for (const TypeEntry& entry : table)
        if (typeName == entry.typeName)
            return entry.kind;
    return 0;
}

} // namespace

const char* KindName(int itemKind) {
    // lower_bound returns the first entry whose kind is not less than itemKind; the equality test
    // below turns a near miss, or running off the end, into null.
    auto found = std::lower_bound(std::begin(kKinds), std::end(kKinds), itemKind,
                                  [](const KindEntry& entry, int k) { return entry.kind < k; });
    return found != std::end(kKinds) && found->kind == itemKind ? found->name : nullptr;
}

// Finds the kind by its shown name, not its declaration type name: "!" gives kind::Comment and
// "Outline" gives kind::Root, while "Date/Time" gives 0.
int KindByName(const std::string& name) {
    for (const KindEntry& entry : kKinds)
        if (name == entry.name)
            return entry.kind;
    return 0;
}

// The parent's kind chooses the table. Under kind::Application, "Form Window" gives
// kind::FormWindow. Under kind::ClassDefinitions, "General Class" gives kind::GeneralClass. Under
// any other parent only the data types apply, so ChildKindOfType(kind::Application, "Number") is
// 0.
int ChildKindOfType(int parentKind, const std::string& typeName) {
    if (parentKind == kind::Application)
        return Lookup(kTopLevelWindows, typeName);
    if (parentKind == kind::ClassDefinitions)
        return Lookup(kClassTypes, typeName);
    return Lookup(kDataTypes, typeName);
}

// The reverse of the data-type table: it returns null for every kind that is not listed there,
// window kinds included.
const char* DataTypeName(int itemKind) {
    for (const TypeEntry& entry : kDataTypes)
        if (entry.kind == itemKind)
            return entry.typeName;
    return nullptr;
}

// Delegates to the kind table, so what counts as a class definition is decided there.
bool IsClassDefinitionKind(int k) { return kind::IsClassDefinition(k); }

// kind::LibraryInclude457 has no entry in kKinds, so KindName returns null for it even though it
// counts as an include here.
bool IsLibraryIncludeKind(int k) {
    return k == kind::LibraryInclude || k == kind::DynamicLibraryInclude ||
           k == kind::LibraryInclude457;
}

bool IsTopLevelWindowKind(int k) {
    return k == kind::FormWindow || k == kind::TableWindow || k == kind::MDIWindow ||
           k == kind::DialogBox || k == kind::TableWindow2 || k == kind::FormWindow2 ||
           k == kind::TableWindow3 || k == kind::MDIWindow2 || k == kind::DialogBox2 ||
           k == kind::TableWindow4;
}

// The range test depends on the numeric order of the kind values: any kind numbered from
// ChildTable to Picture inclusive counts as a child window, so renumbering kinds changes this
// answer.
bool IsChildWindowKind(int k) {
    return (k >= kind::ChildTable && k <= kind::Picture) || k == kind::GroupBox ||
           k == kind::CustomControl || k == kind::ChildTableWindow;
}

// Whether a kind is a container is decided entirely by ContentsSectionKind; adding a case there
// makes that kind a container here as well.
bool IsContainerWindowKind(int k) { return ContentsSectionKind(k) != 0; }

// Each container kind maps to the section that holds its children; for example, ChildTableWindow
// gives TableContents and MDIWindow2 gives MDIContents. Every other kind gives 0.
int ContentsSectionKind(int k) {
    switch (k) {
    case kind::FormWindow:
    case kind::FormWindow2:
    case kind::DialogBox:
    case kind::DialogBox2:
    case kind::NestedContainer:
        return kind::Contents;
    case kind::TableWindow:
    case kind::TableWindow2:
    case kind::TableWindow3:
    case kind::TableWindow4:
    case kind::ChildTable:
    case kind::ChildTableWindow:
        return kind::TableContents;
    case kind::MDIWindow:
    case kind::MDIWindow2:
        return kind::MDIContents;
    default:
        return 0;
    }
}

// Only the kinds listed here get a prefix; for example, PushButton gives "pb". The numbered
// variants such as FormWindow2, as well as BackgroundText, Line and GroupBox, fall to the default
// case and return null.
const char* DefaultNamePrefix(int k) {
    switch (k) {
    case kind::FormWindow:
        return "frm";
    case kind::TableWindow:
        return "tbl";
    case kind::ChildTable:
        return "ct";
    case kind::DataField:
        return "df";
    case kind::MultilineField:
        return "ml";
    case kind::PushButton:
        return "pb";
    case kind::RadioButton:
        return "rb";
    case kind::CheckBox:
        return "cb";
    case kind::ListBox:
        return "lb";
    case kind::ComboBox:
        return "cmb";
    case kind::Picture:
        return "pic";
    case kind::MDIWindow:
        return "mdi";
    case kind::CustomControl:
        return "cc";
    case kind::DialogBox:
        return "dlg";
    default:
        return nullptr;
    }
}

} // namespace mervik
