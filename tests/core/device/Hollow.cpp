// Stands in for the SNMP library, and has none of its functions.
