// The item kinds of the outline: the one place where a kind number is written.
//
// Every layer names kinds through this table (the outline library, the kit, the
// component framework, the module, the designer and the tests); a number that
// appears anywhere else is a defect.  A numbered property is held under a kind
// number too, so the property numbers are here as well.  Lists of kinds that one
// class accepts stay with that class; they are written with these names.
//
// Constants only: no Windows header, so the outline library's plain core (built
// natively as well) includes it as the module does.
#pragma once

namespace kind {

// Windows.  Several kinds stand for one window class (the later numbers are the
// host's newer forms of the same window).
constexpr int FormWindow = 1;
constexpr int TableWindow = 2;
constexpr int ChildTable = 3;
constexpr int DataField = 4;
constexpr int MultilineField = 5;
constexpr int PushButton = 6;
constexpr int RadioButton = 7;
constexpr int CheckBox = 8;
constexpr int BackgroundText = 12;
constexpr int ListBox = 14;
constexpr int ComboBox = 15;
constexpr int Line = 17;
constexpr int Picture = 18;
constexpr int MDIWindow = 19;
constexpr int GroupBox = 20;
constexpr int CustomControl = 22;
constexpr int DialogBox = 66;
constexpr int ContentsWindow = 167; // another window whose children lie in a contents section
constexpr int NestedContainer = 270;
constexpr int ChildTableWindow = 273;
constexpr int TableWindow2 = 274;
constexpr int FormWindow2 = 476;
constexpr int TableWindow3 = 477;
constexpr int MDIWindow2 = 478;
constexpr int DialogBox2 = 482;
constexpr int TableWindow4 = 483;

// The application and its sections.
constexpr int Application = 29;
constexpr int TopLevelWindowsAnchor = 124; // the top-level windows follow this section
constexpr int Libraries = 130;
constexpr int LibraryInclude = 131;
constexpr int DynamicLibraryInclude = 413;
constexpr int LibraryInclude457 = 457; // a further include kind, known here only by number
constexpr int Functions = 134;
constexpr int Function = 135;
constexpr int Function2 = 480;
constexpr int SystemConstants = 208;
constexpr int Constants = 222;
constexpr int Variables = 223;

// Declarations: the kind is the declared data type.
constexpr int BooleanDeclaration = 37;
constexpr int DateTimeDeclaration = 58;
constexpr int WindowHandleDeclaration = 103;
constexpr int LongStringDeclaration = 154;
constexpr int NumberDeclaration = 172;
constexpr int SessionHandleDeclaration = 204;
constexpr int StringDeclaration = 206;
constexpr int FileHandleDeclaration = 234;
constexpr int ClassInstance = 261; // an instance of a user-defined class

// Sections of windows and functions.
constexpr int Actions = 70;
constexpr int Contents = 114;
constexpr int WindowVariables = 118;
constexpr int LocalVariables = 136;
constexpr int Parameters = 137;
constexpr int Returns = 138;
constexpr int MDIContents = 157;
constexpr int MessageActions = 173;
constexpr int MessageAction = 174;
constexpr int TableContents = 211;
constexpr int WindowFunctions = 278;
constexpr int ClassFunctions = 279;
constexpr int StaticVariables = 281;

// Class definitions.
constexpr int BaseClasses = 243;
constexpr int ClassDefinitions = 244;
constexpr int GeneralClass = 245;
constexpr int FormWindowClass = 246;
constexpr int DialogBoxClass = 247;
constexpr int TableWindowClass = 248;
constexpr int MDIWindowClass = 249;
constexpr int BaseClassName = 262;
// The host's further class kinds, known here only by number.  288 and 290 hold
// child windows; 324 to 327 form a group of their own.
constexpr int ClassDefinitionFirst = 245; // 245 to 260 are all class definitions
constexpr int ClassDefinitionLast = 260;
constexpr int Class282 = 282;
constexpr int Class284 = 284;
constexpr int WindowClass288 = 288;
constexpr int Class289 = 289;
constexpr int WindowClass290 = 290;
constexpr int GroupClassFirst = 324;
constexpr int GroupClassLast = 327;
constexpr int Class456 = 456;

constexpr bool IsClassDefinition(int k) {
    return (k >= ClassDefinitionFirst && k <= ClassDefinitionLast) || k == Class282 ||
           k == Class284 || (k >= WindowClass288 && k <= WindowClass290) ||
           (k >= GroupClassFirst && k <= GroupClassLast) || k == Class456;
}

// Lines of code.
constexpr int Comment = 188;

// Numbered properties.
constexpr int LineFirstX = 31; // a line's end points, in place of its left, top, width, height
constexpr int LineFirstY = 32;
constexpr int LineSecondX = 75;
constexpr int LineSecondY = 76;
constexpr int MaxDataLength = 56;
constexpr int DataType = 57;
constexpr int Description = 63;
constexpr int Editable = 71;
constexpr int FontName = 107;
constexpr int FontSize = 110;
constexpr int Format = 113;
constexpr int MultilineDataType = 205;
constexpr int Height = 229;
constexpr int Left = 230;
constexpr int Title = 232;
constexpr int Top = 233;
constexpr int Width = 235;
constexpr int ClassName = 287;
constexpr int SearchNested = 404;
constexpr int DataSourceModule = 455;
constexpr int RunSettings = 471;

// The highest kind the host knows; the module's own statement kinds lie above it.
constexpr int Highest = 492;

// Statement kinds of the outline library's own, above every number the module uses.
constexpr int Set = 600;
constexpr int Call = 601;
constexpr int If = 602;
constexpr int Else = 603;
constexpr int ElseIf = 604;
constexpr int While = 605;
constexpr int Loop = 606;
constexpr int Return = 607;
constexpr int Break = 608;

// The root of an outline, above the application item.
constexpr int Root = 700;

} // namespace kind
