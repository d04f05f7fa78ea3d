#pragma once

// Lets the heap that the game grows into from now on lie on the system's large pages, where it has them.
// A crowd's nodes and components lie scattered over tens of megabytes, and on small pages a pass over
// thousands of them waits as much for its addresses to be translated as for the data. Call it once, first
// thing in main; it changes nothing where the system has no large pages to give.
void PutHeapOnLargePages();
