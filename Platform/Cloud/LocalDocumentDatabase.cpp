/*
 * Turns document calls into store requests that LocalAuthentication sends with the current user's
 * id. Plain merges and transactions share one merge, which differs only in whether a version is
 * given.
 */
#include "Platform/Cloud/LocalDocumentDatabase.h"

#include "Platform/Cloud/LocalAuthentication.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr int MaxTransactionAttempts = 5;

} // namespace

Task<Json> LocalDocumentDatabase::ReadAsync(DocumentPath path) {
    co_return (co_await ReadWithVersionAsync(path)).fields;
}

Task<> LocalDocumentDatabase::MergeAsync(DocumentPath path, Fields fields) {
    co_await MergeAtVersionAsync(path, std::move(fields), std::nullopt);
}

Task<> LocalDocumentDatabase::DeleteAsync(DocumentPath path) {
    // The path is captured by value because this is no coroutine: its parameter is gone once the
    // task has been returned.
    return _authentication->SendAsUserAsync(
        [path](CloudStore& store, const std::string& userId) { store.Delete(userId, path); });
}

Task<> LocalDocumentDatabase::RunTransactionAsync(DocumentPath path, TransactionBody body) {
    // Each round reads again, so that the body sees the very fields its answer is checked against.
    // If it read version 3 and another game has since made it 4, the merge answers false and the
    // next round starts from 4. The body may thus run up to five times, and should have no effects
    // that must not be repeated.
    for (int attempt = 0; attempt < MaxTransactionAttempts; ++attempt) {
        const CloudStore::Document document = co_await ReadWithVersionAsync(path);
        Fields fields = body(document.fields);
        // An empty answer ends the transaction as a success, without a write.
        if (fields.empty() || co_await MergeAtVersionAsync(path, std::move(fields), document.version)) {
            co_return;
        }
    }
    throw std::runtime_error("ABORTED: the document kept changing");
}

Task<CloudStore::Document> LocalDocumentDatabase::ReadWithVersionAsync(DocumentPath path) {
    return _authentication->SendAsUserAsync(
        [path](CloudStore& store, const std::string& userId) { return store.Read(userId, path); });
}

Task<bool> LocalDocumentDatabase::MergeAtVersionAsync(DocumentPath path, Fields fields,
                                                      std::optional<int64_t> version) {
    return _authentication->SendAsUserAsync(
        [path, fields = std::move(fields), version](CloudStore& store, const std::string& userId) {
            return store.Merge(userId, path, fields, version);
        });
}

} // namespace Platform
