#pragma once

#include "backend/Call.h"
#include "backend/Operator.h"

/// The sink for remote logs, analytics batches and player events. Only the newest records of each
/// kind are kept, so the database does not grow with play.
namespace Tovrik::Backend::Telemetry {

constexpr int MAX_RECORDS_PER_KIND = 2000;
/// A longer record is replaced by a note of its size.
constexpr std::size_t MAX_RECORD_BYTES = std::size_t{32} * 1024;

/// One JSON value a line.
void ReceiveLogs(Database& db, std::string_view lines);
/// An array of {"Body": text}, where each text is one event's JSON.
void ReceiveAnalytics(Database& db, std::string_view batch);
Json WritePlayerEvent(const Call& call);

/// Whether `authorization` is an unexpired shared-access signature made with `key`.
bool IsValidHubToken(std::string_view authorization, std::string_view key, Timestamp now);

std::vector<std::string> Records(Database& db, RecordKind kind);

} // namespace Tovrik::Backend::Telemetry
