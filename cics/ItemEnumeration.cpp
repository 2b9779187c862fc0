/*
 * Reads a Program Service's DSITEMS text and sizes the host's string array to its count. For each
 * item it stores the name in the array and a new record in the shared table under that same name.
 * A count larger than the items present still fills every slot, with empty names.
 */
#include "ItemEnumeration.h"

#include <memory>

#include "DataItemTable.h"
#include "DataItemsText.h"
#include "KWiringObject.h"
#include "ServiceProperties.h"

namespace cics {

int EnumerateDataItems(HWND componentWindow, HOSTSTRARRAY array, CDataItemTable& table) {
    CKWiringObject component(componentWindow);
    if (!cics::ReadFlag(component, cics::DATASOURCE) || cics::IsTransactionService(component))
        return 0;

    CKString items;
    component.GetNamedProperty(cics::DSITEMS, items);
    cics::DataItemsText tokens(items);
    if (tokens.AtEnd())
        return 0; // no count to read: nothing is offered
    int count = cics::ReadNumber(tokens.Next());
    if (count < 0 || !HostResizeStringArray(array, 0, count))
        return 0; // nothing stored, so the caller reads no names back either

    for (int i = 0; i < count; ++i) {
        cics::DataItemFields fields = cics::ReadItemFields(tokens);
        CKString name(fields.name.c_str());
        CKHostString handle(name.ToHandle());
        // Ownership passes to the array only on success; on failure the item is still recorded in
        // the table.
        if (HostSetArrayString(array, handle.Get(), i))
            handle.Release(); // the array took it
        std::unique_ptr<DataItemInfo> info(new DataItemInfo);
        info->input = fields.input;
        info->string = fields.string;
        info->length = fields.length;
        table.SetItem(name, info.release());
    }
    return count;
}

} // namespace cics
