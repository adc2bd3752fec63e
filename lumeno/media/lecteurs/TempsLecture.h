#pragma once

#include <QString>

// The times a player shows: "0:42", "3:10", "1:02:05", and "0:42 / 3:10" for where the playback
// stands in the whole. Seconds are counted down (a position of 42.9 s reads "0:42"), so the elapsed
// time never reads past the total, even at the last instant.
namespace TempsLecture {

// Minutes and seconds, with the hours in front from one hour on; a negative time reads "0:00".
QString texte(qint64 millisecondes);

// "elapsed / total"; a position beyond the total (a total not known yet, or wrong) is held to it
// only when the total is known.
QString ecoule(qint64 position, qint64 duree);

} // namespace TempsLecture
