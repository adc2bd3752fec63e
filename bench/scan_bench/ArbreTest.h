#pragma once

#include <QString>

// Lays out a photo tree of about n files: photos, videos, music, sounds, comments, playlists and
// files the scan ignores; dated and undated names, words, dated folders, several levels.
// Returns the number of files written.
int genererArbre(const QString& racine, int n);

// Lays out a camera's card: n small JPEGs named IMG_nnnn.JPG (a thousand a folder, DCIM/100CANON…)
// whose EXIF blocks hold their shooting dates, over several years. Returns the number written.
int genererAppareil(const QString& racine, int n);
