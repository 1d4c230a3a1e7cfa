#include "platform/printing/Queue.h"

#include "platform/foundation/String.h"

#include <cups/cups.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <strings.h>
#include <utility>

namespace platform {

namespace {

using Connection = std::unique_ptr<http_t, decltype(&httpClose)>;
using Message = std::unique_ptr<ipp_t, decltype(&ippDelete)>;
using JobOptions = std::map<std::string, std::string>;

constexpr int kConnectTimeoutMs = 10'000;

Connection connectToScheduler(std::string& reason)
{
    const char* server = cupsServer();
    Connection connection(
        httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectTimeoutMs, nullptr),
        httpClose);
    if (!connection)
        reason = std::string("the CUPS scheduler at ") + server + " does not answer";
    return connection;
}

std::string resourceOf(const Queue& queue)
{
    return "/printers/" + queue.name;
}

Message newRequest(ipp_op_t operation, const Queue& queue, std::optional<int> jobID = std::nullopt)
{
    std::array<char, HTTP_MAX_URI> uri{};
    httpAssembleURI(HTTP_URI_CODING_ALL, uri.data(), uri.size(), "ipp", nullptr, "localhost", ippPort(),
                    resourceOf(queue).c_str());
    Message request(ippNewRequest(operation), ippDelete);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.data());
    if (jobID)
        ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", *jobID);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

/// Null when the request failed; cupsLastError() says why.
Message send(const Connection& connection, Message request, const std::string& resource,
             const char* document = nullptr)
{
    Message response(cupsDoFileRequest(connection.get(), request.release(), resource.c_str(), document),
                     ippDelete);
    if (cupsLastError() > IPP_STATUS_OK_CONFLICTING)
        response.reset();
    return response;
}

std::vector<Queue> queuesIn(ipp_t* response)
{
    std::vector<Queue> queues;
    bool startsQueue = true;
    for (ipp_attribute_t* item = ippFirstAttribute(response); item; item = ippNextAttribute(response)) {
        if (ippGetGroupTag(item) != IPP_TAG_PRINTER) {
            startsQueue = true;
            continue;
        }
        if (std::exchange(startsQueue, false))
            queues.emplace_back();
        const std::string_view name = ippGetName(item);
        const char* value = ippGetString(item, 0, nullptr);
        if (value && name == "printer-name")
            queues.back().name = value;
        else if (value && name == "device-uri")
            queues.back().deviceUri = value;
    }
    return queues;
}

ipp_tag_t encodedType(const std::string& name, const char* value)
{
    const Message probe(ippNew(), ippDelete);
    return ippGetValueTag(cupsEncodeOption(probe.get(), IPP_TAG_JOB, name.c_str(), value));
}

/// libcups does not tell which names it knows, but it shows: for the others it guesses the type from the
/// value. That guess is what would turn the choice "True" into "true".
bool hasIppType(const std::string& name)
{
    return encodedType(name, "true") == encodedType(name, "1");
}

void addTypedOptions(ipp_t* request, const JobOptions& options, ipp_tag_t group)
{
    std::vector<cups_option_t> typed;
    for (const auto& [name, value] : options) {
        if (hasIppType(name))
            typed.push_back({const_cast<char*>(name.c_str()), const_cast<char*>(value.c_str())});
    }
    cupsEncodeOptions2(request, static_cast<int>(typed.size()), typed.data(), group);
}

void addLiteralOptions(ipp_t* request, const JobOptions& options)
{
    // The scheduler does not escape a brace, and a filter reads all from an open one to its match as one
    // value. Coming last, a value with a brace cannot swallow the other options.
    std::vector<std::pair<std::string, std::string>> ordered(options.begin(), options.end());
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const auto& option) { return option.second.find('{') == std::string::npos; });

    for (const auto& [name, value] : ordered) {
        if (hasIppType(name))
            continue;
        const bool fitsName =
            value.size() < IPP_MAX_NAME && value.find_first_of("\t\n\r") == std::string::npos;
        ippAddString(request, IPP_TAG_JOB, fitsName ? IPP_TAG_NAME : IPP_TAG_TEXT, name.c_str(), nullptr,
                     value.c_str());
    }
}

void addName(ipp_t* request, const char* attribute, const std::string& name)
{
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, attribute, nullptr, name.c_str());
}

/// A file's name may hold what IPP does not allow in a name.
std::string titleOf(const std::filesystem::path& document)
{
    String title = fromUtf8(document.filename().native());
    std::ranges::replace_if(
        title, [](char16_t unit) { return unit < u' ' || unit == u'\x7F'; }, u' ');
    return toUtf8(title);
}

std::optional<int> createJob(const Connection& connection, const Queue& queue, const std::string& title,
                             const JobOptions& options)
{
    Message request = newRequest(IPP_OP_CREATE_JOB, queue);
    if (!options.contains("job-name"))
        addName(request.get(), "job-name", title);
    addTypedOptions(request.get(), options, IPP_TAG_OPERATION);
    addTypedOptions(request.get(), options, IPP_TAG_JOB);
    addLiteralOptions(request.get(), options);

    const Message response = send(connection, std::move(request), resourceOf(queue));
    ipp_attribute_t* jobID = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
    return jobID ? std::optional(ippGetInteger(jobID, 0)) : std::nullopt;
}

bool sendDocument(const Connection& connection, const Queue& queue, int jobID,
                  const std::filesystem::path& document, bool isLast, const JobOptions& options)
{
    const auto format = options.find("document-format");
    Message request = newRequest(IPP_OP_SEND_DOCUMENT, queue, jobID);
    addName(request.get(), "document-name", titleOf(document));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 format != options.end() ? format->second.c_str() : CUPS_FORMAT_AUTO);
    ippAddBoolean(request.get(), IPP_TAG_OPERATION, "last-document", isLast ? 1 : 0);
    return send(connection, std::move(request), resourceOf(queue), document.c_str()) != nullptr;
}

} // namespace

std::optional<std::vector<Queue>> listQueues(std::string& reason)
{
    const Connection connection = connectToScheduler(reason);
    if (!connection)
        return std::nullopt;

    constexpr std::array wanted{"printer-name", "device-uri"};
    Message request(ippNewRequest(IPP_OP_CUPS_GET_PRINTERS), ippDelete);
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", wanted.size(),
                  nullptr, wanted.data());
    const Message response = send(connection, std::move(request), "/");
    // A scheduler without any queue answers "not found".
    if (response || cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        return queuesIn(response.get());
    reason = std::string("the CUPS scheduler does not list its queues: ") + cupsLastErrorString();
    return std::nullopt;
}

std::optional<Queue> findQueue(const std::string& name, std::string& reason)
{
    const std::optional<std::vector<Queue>> queues = listQueues(reason);
    if (!queues)
        return std::nullopt;
    for (const Queue& queue : *queues) {
        if (strcasecmp(queue.name.c_str(), name.c_str()) == 0)
            return queue;
    }
    reason = "there is no queue \"" + name + '"';
    return std::nullopt;
}

bool downloadPpd(const Queue& queue, const std::filesystem::path& file, std::string& reason)
{
    const Connection connection = connectToScheduler(reason);
    if (!connection)
        return false;
    const std::unique_ptr<FILE, decltype(&std::fclose)> output(std::fopen(file.c_str(), "we"), std::fclose);
    const std::string resource = resourceOf(queue) + ".ppd";
    const http_status_t status =
        output ? cupsGetFd(connection.get(), resource.c_str(), fileno(output.get())) : HTTP_STATUS_ERROR;
    if (status != HTTP_STATUS_OK)
        reason = "cannot get the PPD of " + queue.name + ": " + httpStatus(status);
    return status == HTTP_STATUS_OK;
}

bool submitJob(const Queue& queue, std::span<const std::filesystem::path> documents,
               const JobOptions& options, std::string& reason)
{
    const Connection connection = connectToScheduler(reason);
    if (!connection)
        return false;

    const std::optional<int> jobID = createJob(connection, queue, titleOf(documents.front()), options);
    const auto sendToJob = [&](const std::filesystem::path& document) {
        return sendDocument(connection, queue, *jobID, document, &document == &documents.back(), options);
    };
    if (jobID && std::ranges::all_of(documents, sendToJob))
        return true;

    reason = queue.name + " refused the job: " + cupsLastErrorString();
    if (jobID)
        send(connection, newRequest(IPP_OP_CANCEL_JOB, queue, jobID), resourceOf(queue));
    return false;
}

} // namespace platform
