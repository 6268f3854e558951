// A message box shown until it is answered: its standard button (QMessageBox::Yes, No, Ok).
#pragma once

class QMessageBox;

namespace contalino {

// On a PC the box's own event loop; in a web page the browser's loop (see browser.cpp).
int answerOf(QMessageBox& box);

}  // namespace contalino
