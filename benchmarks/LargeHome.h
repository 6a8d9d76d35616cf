// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once

class ChildHome;

// Fills a child's home with what a user gathers over a year, through the program's own stores: 500
// favourites, 100 saved reports (20 research missions and 80 Treasure reports of 200 reviews each) and
// 500,000 rows of rank history. Returns whether everything was written.
bool seedLargeHome(const ChildHome& home);
