#include "core/plugin/PrinterModels.h"

#include <array>

namespace core {

namespace {

struct MyPrinterModel {
    std::string_view manufacturer;
    std::string_view modelName;
    StringView ticketKey;
    std::int32_t encryptionType;
    std::int32_t encryptionKeyID;
    std::int32_t encryptionModelID;
};

constexpr auto kMyPrinterModels = std::to_array<MyPrinterModel>({
    {"TREVAL OSPREN", "TREVAL OSPREN corvane 731", u"731", 1, 31, 0},
    {"TREVAL OSPREN", "TREVAL OSPREN corvane 741", u"741", 1, 31, 0},
    {"TREVAL OSPREN", "TREVAL OSPREN corvane 751", u"751", 1, 30, 0},
    {"TREVAL OSPREN", "TREVAL OSPREN corvane 761", u"761", 1, 30, 0},
});

} // namespace

std::optional<std::size_t> MyPPDModelIsSupported(const char* manufacturer, const char* modelName)
{
    if (!manufacturer || !modelName)
        return std::nullopt;
    for (std::size_t row = 0; row < kMyPrinterModels.size(); ++row) {
        if (kMyPrinterModels[row].manufacturer == manufacturer
            && kMyPrinterModels[row].modelName == modelName)
            return row;
    }
    return std::nullopt;
}

StringView MyPPDModelGetJobTicketKey(std::size_t row)
{
    return kMyPrinterModels.at(row).ticketKey;
}

std::int32_t MyPPDModelGetEncryptionType(std::size_t row)
{
    return kMyPrinterModels.at(row).encryptionType;
}

std::int32_t MyPPDModelGetEncryptionKeyID(std::size_t row)
{
    return kMyPrinterModels.at(row).encryptionKeyID;
}

std::int32_t MyPPDModelGetEncryptionModelID(std::size_t row)
{
    return kMyPrinterModels.at(row).encryptionModelID;
}

} // namespace core
