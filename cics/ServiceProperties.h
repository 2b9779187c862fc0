// The property vocabulary of the CICS components.  Every value is a text
// stored with its terminating zero; an absent property reads as empty.  A
// flag is on exactly when its value is the three bytes "YES" (case matters):
// "yes", "Yes", "NO", empty and absent are all off.  A component whose
// TRANSACTION flag is on is a Transaction Service, any other a Program Service.
#pragma once

#include "KString.h"
#include "PropertyKeys.h"

class CKWiringObject;

namespace cics {

// The keys by the names this layer has always used; each is written in
// PropertyKeys.h alone.
inline constexpr auto& DATASOURCE = key::DataSource;
inline constexpr auto& TRANSACTION = key::Transaction;
inline constexpr auto& PROGRAM = key::Program;
inline constexpr auto& SYSTEM = key::System;
inline constexpr auto& TRANID = key::TranId;
inline constexpr auto& LOGINREQUIRED = key::LoginRequired;
inline constexpr auto& JOINTRAN = key::JoinTran;
inline constexpr auto& ASYNC = key::Async;
inline constexpr auto& AUTOSTART = key::AutoStart;
inline constexpr auto& DSITEMS = key::DsItems;
inline constexpr auto& SYMBOLNAME = key::SymbolName;
inline constexpr auto& CMDID = key::CmdId;

inline constexpr auto& FLAG_ON = key::FlagOn;
inline constexpr auto& FLAG_OFF = key::FlagOff;

inline BOOL IsFlagOn(const CString& value) { return value == FLAG_ON; }
inline const char* FlagText(BOOL on) { return on ? FLAG_ON : FLAG_OFF; }

// Reads the flag of the component (off when absent).
BOOL ReadFlag(CKWiringObject& component, const char* key);
BOOL IsTransactionService(CKWiringObject& component);

} // namespace cics
