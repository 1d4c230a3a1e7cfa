#pragma once

#include "core/device/PrinterAddress.h"
#include "core/device/SnmpGet.h"

// Reading single values from a queue's printer. Each query blocks.

namespace core {

struct PDECoreContext;

/// Finds the printer's address anew.
Result<MibValue> GetMibValueGeneral(PrintSession, AsnType, std::string_view identifier);
Result<MibValue> GetMibValueIPv4(PrintSession, AsnType, std::string_view identifier, OptionalText address);

void PDECoreSetIPAddress(PDECoreContext&, OptionalText address);
/// Keeps the address in the context for as long as the printer answers.
Result<MibValue> PDECoreGetMibValue(PDECoreContext&, AsnType, std::string_view identifier);

/// Whether the printer is the model of the PPD. True without asking unless the customization wants the check.
bool PDECoreCheckMibPrinterModel(PDECoreContext&);

} // namespace core
