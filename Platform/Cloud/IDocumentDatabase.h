#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Scene/Task.h"

#include <functional>
#include <string>

namespace Platform {

struct DocumentPath {
    std::string collection;
    std::string id;
};

/// The cloud's documents. Each is a JSON object, and reads as null while it does not exist. A user may touch only the
/// documents that bear their own id.
class IDocumentDatabase {
public:
    using Fields = Engine::Json::Members;

    /// Given a document, answers the fields to merge into it, if any.
    using TransactionBody = std::function<Fields(const Engine::Json& document)>;

    virtual ~IDocumentDatabase() = default;

    virtual Engine::Task<Engine::Json> ReadAsync(DocumentPath path) = 0;

    /// Sets these fields and keeps the others; creates the document if need be.
    virtual Engine::Task<> MergeAsync(DocumentPath path, Fields fields) = 0;
    virtual Engine::Task<> DeleteAsync(DocumentPath path) = 0;

    /// Runs the body on the main thread, and again whenever the document changed before its answer could be merged.
    virtual Engine::Task<> RunTransactionAsync(DocumentPath path, TransactionBody body) = 0;
};

} // namespace Platform
