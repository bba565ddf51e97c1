#pragma once

#include <string>
#include <vector>

/// A checked-in table of what the game does or shows, which a sweep plays again and compares with:
/// any row that differs fails, until `--accept` writes the table anew. A row is one line of words;
/// its first few words are its key, and rows that share a key keep the order in which they were
/// played. The table is written sorted by key, so that a diff of it reads.
class Fingerprint {
public:
    /// `file` lies under the project's root; `header` opens it, as comment lines. Made before the
    /// jobs fork, as it keeps their rows in a folder of its own.
    Fingerprint(std::string file, std::string header, int keyWords);

    /// Adds a row, from any job.
    void Add(const std::string& row) const;

    /// Once the jobs are over: compares the rows played with the table, or writes them into it with
    /// `accept`. A `whole` run also reports the table's rows that it did not play; a partial one
    /// compares, or accepts, only the keys that it played.
    void Settle(bool accept, bool whole) const;

    /// Whether this build compares at all. The sanitizers' build plays the same game, but not
    /// always to the last bit of a float, so only the release build holds the tables.
    static bool Compares();

private:
    std::string Key(const std::string& row) const;

    std::string path;
    std::string header;
    int keyWords;
    std::string folder;
};

/// Rounds to the nearest multiple of `step` and prints as many decimals as `step` has, with no
/// negative zero: the figures of a table stay put when a float moves in its last bits.
std::string Rounded(double value, double step);
