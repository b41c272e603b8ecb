#pragma once

#include "Platform/Cloud/CloudStore.h"
#include "Platform/Cloud/IDocumentDatabase.h"

namespace Platform {

class LocalAuthentication;

/// The local cloud's documents, as the signed-in user may see them. A transaction holds no lock between its read and
/// its write: the write is refused if the document has changed, and the transaction starts again.
class LocalDocumentDatabase final : public Engine::Object, public IDocumentDatabase {
public:
    explicit LocalDocumentDatabase(LocalAuthentication& authentication) : _authentication(&authentication) {}

    Engine::Task<Engine::Json> ReadAsync(DocumentPath path) override;
    Engine::Task<> MergeAsync(DocumentPath path, Fields fields) override;
    Engine::Task<> DeleteAsync(DocumentPath path) override;
    Engine::Task<> RunTransactionAsync(DocumentPath path, TransactionBody body) override;

private:
    Engine::Task<CloudStore::Document> ReadWithVersionAsync(DocumentPath path);
    Engine::Task<bool> MergeAtVersionAsync(DocumentPath path, Fields fields, std::optional<int64_t> version);

    LocalAuthentication* _authentication;
};

} // namespace Platform
