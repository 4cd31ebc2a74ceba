# The tour route: the traveller's corner (picture 3002) on the panel's route map, x and y for each
# level 1 to 9 in turn. The game reads line d after d won tiles (line 0 is line 1): line 1 is each
# leg's start, line n the place after n won tiles, line 17 the end again. The points are those that
# content/pictures/tools/worldmap.py prints with "route" (the map the panel 3001 is drawn from).

section 100 Route
# content/pictures/tools/worldmap.py route, line 1
18,83,28,102,41,114,74,88,113,96,93,94,68,107,131,141,41,87
# content/pictures/tools/worldmap.py route, line 2
21,85,29,103,43,117,76,85,117,99,95,94,74,109,134,138,79,80
# content/pictures/tools/worldmap.py route, line 3
22,85,30,103,44,119,76,84,119,100,96,93,77,110,136,137,96,79
# content/pictures/tools/worldmap.py route, line 4
23,86,30,104,45,120,77,83,121,101,97,93,79,111,138,136,110,93
# content/pictures/tools/worldmap.py route, line 5
25,87,31,104,46,122,78,81,123,103,98,93,82,112,139,136,127,94
# content/pictures/tools/worldmap.py route, line 6
26,88,32,105,47,124,79,81,125,101,98,93,84,113,141,137,142,95
# content/pictures/tools/worldmap.py route, line 7
28,88,33,105,47,125,81,80,126,98,99,92,87,115,143,138,144,114
# content/pictures/tools/worldmap.py route, line 8
29,88,33,106,48,127,82,80,127,96,100,92,90,116,144,139,147,133
# content/pictures/tools/worldmap.py route, line 9
31,87,34,107,49,129,83,79,128,94,101,92,92,117,146,141,138,141
# content/pictures/tools/worldmap.py route, line 10
32,87,35,107,49,131,85,79,129,92,101,93,93,119,147,142,119,139
# content/pictures/tools/worldmap.py route, line 11
34,87,35,108,49,133,86,78,130,89,101,94,93,122,149,143,100,137
# content/pictures/tools/worldmap.py route, line 12
35,87,36,108,49,134,88,78,132,88,101,95,92,125,151,143,81,137
# content/pictures/tools/worldmap.py route, line 13
37,87,36,109,49,136,89,78,135,89,102,96,91,128,153,144,62,140
# content/pictures/tools/worldmap.py route, line 14
38,87,37,110,49,138,91,77,137,90,102,97,91,131,155,145,46,137
# content/pictures/tools/worldmap.py route, line 15
40,87,38,110,49,140,92,77,139,90,102,98,90,133,157,146,38,120
# content/pictures/tools/worldmap.py route, line 16
41,87,38,111,49,142,94,76,142,91,102,99,90,136,159,146,29,103
# content/pictures/tools/worldmap.py route, line 17
41,87,38,111,49,142,94,76,142,91,102,99,90,136,159,146,29,103
