// Where F12's screenshots go: the pupil's pictures folder, under a name that says what each is.
#pragma once

#include <ctime>
#include <string>

namespace PC::HOST {

// The file for a screenshot of PROGRAM taken at WHEN, in the pictures folder (PICTURESFOLDER, else
// the disk folder): "Quillabee-KIV-2027-01-02-10-15-30.png", with "-2", "-3", ... before ".png"
// when a file of that name is there.
std::string SCREENSHOTFILE(const std::string &program, std::time_t when);
// Saves the frame as the pupil sees it (WRITESCREENSHOT, written whole) into SCREENSHOTFILE for
// the program now; PATH is the file. False when it could not be written.
bool TAKESCREENSHOT(std::string &path);

} // namespace PC::HOST
