// The keys of the named properties: the one place where a key is written.
//
// A named property is a text an item holds under a key of its own; the keys
// below are the ones the module, its components and the designer read and write.
// Every layer names them through this table, as it names kinds through
// KindTable.h, so a key spelled differently in two places cannot happen.  A flag
// is on exactly when its value is FlagOn (case matters).
//
// Constants only: no Windows header.
#pragma once

namespace key {

// A data-source component.
constexpr char DataSource[] = "DATASOURCE";   // flag: the item is a data source
constexpr char Transaction[] = "TRANSACTION"; // flag: a Transaction Service
constexpr char Program[] = "PROGRAM";
constexpr char System[] = "SYSTEM";
constexpr char TranId[] = "TRANID";
constexpr char LoginRequired[] = "LOGINREQUIRED";
constexpr char JoinTran[] = "JOINTRAN"; // the service whose transaction this one joins
constexpr char Async[] = "ASYNC";
constexpr char AutoStart[] = "AUTOSTART";
constexpr char DsItems[] = "DSITEMS"; // the data items the component lists
constexpr char CmdId[] = "CMDID";

// A window wired to a data source.
constexpr char Source[] = "SOURCE";            // the name of the data source it is wired to
constexpr char Item[] = "ITEM";                // a visualizer's data item
constexpr char Command[] = "COMMAND";          // a commander's command
constexpr char MasterTable[] = "MASTER TABLE"; // a table's master source, renamed with it
constexpr char SymbolName[] = "SYMBOLNAME";    // the name the wiring generated
constexpr char WiredItem[] = "WIREDITEM";      // the records of an established wiring
constexpr char WiredSource[] = "WIREDSOURCE";
constexpr char WiredName[] = "WIREDNAME";
constexpr char Field[] = "FIELD"; // a label's field

constexpr char FlagOn[] = "YES";
constexpr char FlagOff[] = "NO";

} // namespace key
