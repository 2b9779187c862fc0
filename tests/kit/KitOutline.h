// The small application outline most kit tests work on.
#pragma once

// Nested two spaces per depth. frmOrders carries a numbered property line, a named property with
// an embedded zero, and statements under its first message action. The other two forms put
// #protected at two different depths.
const char kSampleOutline[] =
    "Application Sample\n"
    "  =63 \"The sample application\"\n"
    "  FormWindow frmOrders\n"
    "    @\"SOURCE\" \"cics1\\0\"\n"
    "    Title Orders of the day\n"
    "    Contents\n"
    "      DataField dfCustNo\n"
    "      PushButton pbInvoke\n"
    "    MessageActions\n"
    "      On DVM_Create\n"
    "        ! generated code\n"
    "        Set nCount = nCount + 1\n"
    "        Call ShowCount('nCount', 0, 0)\n"
    "      On DVM_Click\n"
    "  FormWindow frmLocked\n"
    "    #protected\n"
    "  FormWindow frmShared\n"
    "    Contents\n"
    "      #protected\n";
