#pragma once

/// SQLite opens no file on Unix at a path of more than 504 bytes, which leaves room for the names of its
/// journal and write-ahead log within 512, and a player's folder with long names, such as 170 Japanese
/// letters, reaches. This takes such a file through a short path to the same folder instead:
/// `/proc/self/fd/N/<name>`, where N is a descriptor of the folder that the process keeps open. Its journal
/// and write-ahead log lie beside it as ever, and its locks are those of the same file.
namespace Tovrik::SqlitePaths {

/// Makes it SQLite's default way of opening files, for every database of the process. Once is enough.
void Register();

} // namespace Tovrik::SqlitePaths
