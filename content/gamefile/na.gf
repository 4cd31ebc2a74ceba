# Level 1, North America: hidden words, map places and the free-text questions F and G.
# The lines between "# generate" and "# end generate" are written by roam-facts from the fact
# tables (content/facts/README.md); the others are written by hand, each after its source note.

section 31 NAHiddenWords
# generate hidden north-america
# countries.tsv CAN name
Canada,adnrsptuC
# countries.tsv CAN capital
Ottawa,twabcdegO
# countries.tsv MEX name
Mexico,cbedgioxM
# countries.tsv GRL capital
Nuuk,Ngedcbaku
# iso-codes iso_3166-2.json US-TX name (a state of the United States)
Texas,sxedgacbT
# iso-codes iso_3166-2.json US-AK name (a state of the United States)
Alaska,Aedcbalks
# iso-codes iso_3166-2.json US-UT name (a state of the United States)
Utah,Uabcdghty
# iso-codes iso_3166-2.json US-IA name (a state of the United States)
Iowa,odegabcwI
# iso-codes iso_3166-2.json US-ID name (a state of the United States)
Idaho,Idaohupsr
# iso-codes iso_3166-2.json US-ME name (a state of the United States)
Maine,nieaturpM
# iso-codes iso_3166-2.json US-NV name (a state of the United States)
Nevada,kmloaedvN
# iso-codes iso_3166-2.json US-OR name (a state of the United States)
Oregon,Orhiknoeg
# iso-codes iso_3166-2.json US-OH name (a state of the United States; also a river)
Ohio,Oegacboih
# iso-codes iso_3166-2.json CA-QC name (a province of Canada)
Quebec,ucbagedmQ
# iso-codes iso_3166-2.json CA-YT name (a territory of Canada; also a river)
Yukon,ulmnohikY
# iso-codes iso_3166-2.json MX-SON name (a state of Mexico)
Sonora,ralmnohkS
# Britannica, Hudson River (a river of New York state)
Hudson,donutpsrH
# Britannica, Fraser River (a river of British Columbia, Canada)
Fraser,Fmlneacsr
# Britannica, Snake River (a river of the north-west United States)
Snake,aeknrptuS
# Britannica, Lake Erie (one of the Great Lakes)
Erie,Eomlkiher
# Britannica, Lake Huron (one of the Great Lakes)
Huron,yprsunoeH
# Britannica, Denali (the highest mountain of North America, in Alaska)
Denali,Dsrpeanli
# Britannica, Inuit (a people of the Arctic of Canada, Alaska and Greenland)
Inuit,utihonmlI
# Britannica, Cree (a First Nations people of Canada)
Cree,edgCrihab
# Britannica, Navajo (a Native American people of the south-west United States)
Navajo,yvojedgaN
# Britannica, Hopi (a Native American people of Arizona)
Hopi,Hpkinolma
# Britannica, Mohawk (a First Nations and Native American people of the St. Lawrence valley)
Mohawk,akhopwutM
# Britannica, Aztec (the people of the empire whose capital stood where Mexico City is)
Aztec,ecyztpsrA
# end generate

section 51 NAMapPlaces
# generate map-cities north-america
# atlas places/north-america-area.tsv CAN capital point (382, 159)
Ottawa,382,159
# atlas places/north-america-area.tsv USA capital point (384, 175)
Washington,384,175
# atlas places/north-america-area.tsv MEX capital point (342, 231)
Mexico City,342,231
# atlas places/north-america-area.tsv GRL capital point (390, 101)
Nuuk,390,101
# places.tsv city Los Angeles (34.05, -118.24: Britannica, Los Angeles) projected as the atlas projects north-america, on USA at (301, 190)
Los Angeles,301,190
# places.tsv city Chicago (41.88, -87.63: Britannica, Chicago) projected as the atlas projects north-america, on USA at (363, 173)
Chicago,363,173
# places.tsv city Miami (25.76, -80.19: Britannica, Miami) projected as the atlas projects north-america, on USA at (385, 209) (moved 1 px onto its country)
Miami,385,209
# places.tsv city Denver (39.74, -104.99: Britannica, Denver) projected as the atlas projects north-america, on USA at (330, 180)
Denver,330,180
# places.tsv city Anchorage (61.22, -149.90: Britannica, Anchorage) projected as the atlas projects north-america, on USA at (285, 104) (moved 1 px onto its country)
Anchorage,285,104
# places.tsv city New Orleans (29.95, -90.07: Britannica, New Orleans) projected as the atlas projects north-america, on USA at (362, 204)
New Orleans,362,204
# places.tsv city Vancouver (49.28, -123.12: Britannica, Vancouver) projected as the atlas projects north-america, on CAN at (303, 149) (moved 1 px onto its country)
Vancouver,303,149
# places.tsv city Calgary (51.05, -114.07: Britannica, Calgary) projected as the atlas projects north-america, on CAN at (317, 150)
Calgary,317,150
# places.tsv city Winnipeg (49.90, -97.14: Britannica, Winnipeg) projected as the atlas projects north-america, on CAN at (344, 155)
Winnipeg,344,155
# places.tsv city Halifax (44.65, -63.57: Britannica, Halifax (Nova Scotia)) projected as the atlas projects north-america, on CAN at (402, 151) (moved 1 px onto its country)
Halifax,402,151
# places.tsv city Yellowknife (62.45, -114.37: Britannica, Yellowknife) projected as the atlas projects north-america, on CAN at (323, 121)
Yellowknife,323,121
# places.tsv city Monterrey (25.69, -100.32: Britannica, Monterrey) projected as the atlas projects north-america, on MEX at (339, 216)
Monterrey,339,216
# places.tsv city Cancun (21.16, -86.85: Britannica, Cancún) projected as the atlas projects north-america, on MEX at (371, 225) (moved 1 px onto its country)
Cancun,371,225
# places.tsv city Dallas (32.78, -96.80: Britannica, Dallas) projected as the atlas projects north-america, on USA at (346, 198)
Dallas,346,198
# places.tsv city Whitehorse (60.72, -135.06: Britannica, Whitehorse) projected as the atlas projects north-america, on CAN at (298, 117)
Whitehorse,298,117
# places.tsv city Iqaluit (63.75, -68.52: Britannica, Iqaluit) projected as the atlas projects north-america, on CAN at (373, 111) (moved 1 px onto its country)
Iqaluit,373,111
# places.tsv city Churchill (58.77, -94.17: Britannica, Churchill (Manitoba)) projected as the atlas projects north-america, on CAN at (346, 132) (moved 1 px onto its country)
Churchill,346,132
# end generate

section 61 NACountries
# generate capital north-america
# countries.tsv CAN capital "Ottawa" = countries-list CA.capital = country-json "Canada"; wrong: capital of USA, capital of GRL, capital of MEX
What is the capital of Canada?;Ottawa;Washington;Nuuk;Mexico City;1
# countries.tsv USA capital "Washington"; countries-list US.capital "Washington D.C.": "Washington D.C." is the same city; the atlas writes "Washington" = country-json "United States"; wrong: capital of GRL, capital of CAN, capital of MEX
What is the capital of the United States?;Nuuk;Washington;Ottawa;Mexico City;2
# countries.tsv MEX capital "Mexico City" = countries-list MX.capital; country-json "Mexico" has "Ciudad de M" (local or older name; the two above agree); wrong: capital of CAN, capital of GRL, capital of USA
What is the capital of Mexico?;Ottawa;Nuuk;Mexico City;Washington;3
# countries.tsv GRL capital "Nuuk" = countries-list GL.capital = country-json "Greenland"; wrong: capital of MEX, capital of USA, capital of CAN
What is the capital of Greenland?;Mexico City;Washington;Ottawa;Nuuk;4
# end generate
# generate capital-of north-america
# countries.tsv CAN capital "Ottawa" = countries-list CA.capital = country-json "Canada"; wrong: capital of MEX, capital of GRL, capital of USA
Ottawa is the capital of ...;Canada;Mexico;Greenland;United States;1
# countries.tsv USA capital "Washington"; countries-list US.capital "Washington D.C.": "Washington D.C." is the same city; the atlas writes "Washington" = country-json "United States"; wrong: capital of MEX, capital of GRL, capital of CAN
Washington is the capital of ...;Mexico;United States;Greenland;Canada;2
# countries.tsv GRL capital "Nuuk" = countries-list GL.capital = country-json "Greenland"; wrong: capital of MEX, capital of USA, capital of CAN
Nuuk is the capital of ...;Mexico;United States;Greenland;Canada;3
# end generate
# generate currency north-america
# countries-list CA.currency CAD = currencies.min.json "Canadian Dollar"; country-json "Canada" currency_name "Canadian Dollar"; wrong: MXN of MEX, USD of USA, DKK of GRL
Which money is used in Canada?;Mexican Peso;US Dollar;Danish Krone;Canadian Dollar;4
# countries-list US.currency USD = currencies.min.json "US Dollar"; country-json "United States" currency_name "US Dollar"; wrong: MXN of MEX, CAD of CAN, DKK of GRL
Which money is used in the United States?;US Dollar;Mexican Peso;Canadian Dollar;Danish Krone;1
# countries-list MX.currency MXN = currencies.min.json "Mexican Peso"; country-json "Mexico" currency_name "Mexican Nuevo Peso"; wrong: DKK of GRL, USD of USA, CAD of CAN
Which money is used in Mexico?;Danish Krone;Mexican Peso;US Dollar;Canadian Dollar;2
# countries-list GL.currency DKK = currencies.min.json "Danish Krone"; country-json "Greenland" currency_name "Danish Krone"; wrong: CAD of CAN, USD of USA, MXN of MEX
Which money is used in Greenland?;Canadian Dollar;US Dollar;Danish Krone;Mexican Peso;3
# end generate
# iso-codes iso_3166-2.json: CA-ON Ontario is a Province of Canada; US-TX Texas and US-OR Oregon are States of the United States; MX-SON Sonora is a State of Mexico
Which of these is a province of Canada?;Ontario;Texas;Sonora;Oregon;1
# iso-codes iso_3166-2.json: US-FL Florida is a State of the United States; CA-QC Quebec a Province and CA-YT Yukon a Territory of Canada; MX-JAL Jalisco a State of Mexico
Which of these is a state of the United States?;Quebec;Florida;Yukon;Jalisco;2
# iso-codes iso_3166-2.json: MX-JAL Jalisco is a State of Mexico; CA-AB Alberta and CA-MB Manitoba are Provinces of Canada; US-OH Ohio a State of the United States
Which of these is a state of Mexico?;Alberta;Ohio;Jalisco;Manitoba;3
# iso-codes iso_3166-2.json lists 50 entries of type State for US (the District of Columbia is type District)
How many states does the United States have?;48;52;13;50;4
# iso-codes iso_3166-2.json lists 10 entries of type Province for CA (and 3 of type Territory)
How many provinces does Canada have?;10;13;3;7;1
# Britannica, Toronto (the capital of the province of Ontario, Canada)
In which country is the city of Toronto?;Mexico;Canada;United States;Greenland;2
# Britannica, Chicago (a city of Illinois, United States)
In which country is the city of Chicago?;Canada;Mexico;United States;Greenland;3
# Britannica, Guadalajara (the capital of the state of Jalisco, Mexico)
In which country is the city of Guadalajara?;United States;Canada;Greenland;Mexico;4
# Britannica, Greenland: the largest island in the world (Australia counts as a continent); Iceland, Cuba and Newfoundland are far smaller islands
Which is the largest island in the world?;Greenland;Iceland;Cuba;Newfoundland;1
# Britannica, Pacific Ocean: it borders the west coast of North America; the Atlantic borders the east coast
Which ocean is on the west coast of the United States?;Atlantic Ocean;Pacific Ocean;Indian Ocean;Arctic Ocean;2
# Britannica, Atlantic Ocean: it borders the east coast of Canada (Nova Scotia, Newfoundland)
Which ocean is on the east coast of Canada?;Indian Ocean;Pacific Ocean;Atlantic Ocean;Southern Ocean;3
# atlas map north-america: Canada is the only country that borders the United States to the north; Mexico, Cuba and Belize lie to its south
Which country lies north of the United States?;Mexico;Cuba;Belize;Canada;4
# atlas map north-america: Mexico borders the United States to the south
Which country lies south of the United States?;Mexico;Canada;Greenland;Iceland;1
# US Census Bureau, State Area Measurements: Alaska about 1.7 million km2, Texas about 0.7 million, California about 0.4 million, Florida about 0.17 million
Which state of the United States is the largest by area?;Texas;Alaska;California;Florida;2
# US Census Bureau, 2020 census: New York about 8.8 million people, Los Angeles about 3.9 million, Chicago about 2.7 million, Houston about 2.3 million
Which is the largest city of the United States by population (2020)?;Los Angeles;Chicago;New York;Houston;3
# Britannica, Mexico City (the capital of Mexico, built where the Aztec city of Tenochtitlan stood)
Which city was built where the Aztec capital Tenochtitlan stood?;Guadalajara;Monterrey;Cancun;Mexico City;4

section 71 NANature
# US National Park Service, Grand Canyon National Park: the canyon was carved by the Colorado River
Which river carved the Grand Canyon?;Colorado River;Mississippi River;Hudson River;Yukon River;1
# Britannica, Denali: 6,190 metres, the highest mountain of North America (also called Mount McKinley, its federal name in the United States again since 2025; Denali is the name of Alaska and of English reference works)
What is the highest mountain in North America?;Mount Whitney;Denali;Pikes Peak;Mount Rainier;2
# Britannica, Lake Superior: the largest of the Great Lakes (about 82,000 km2; Lake Huron about 60,000)
Which is the largest of the Great Lakes?;Lake Erie;Lake Ontario;Lake Superior;Lake Huron;3
# Britannica, Niagara Falls: waterfalls of the Niagara River on the border of Ontario (Canada) and New York (United States)
Which waterfalls lie on the border of Canada and the United States?;Angel Falls;Victoria Falls;Iguazu Falls;Niagara Falls;4
# Britannica, Mississippi River: it flows into the Gulf of Mexico (the international name; United States federal use has called it the Gulf of America since 2025)
Into which sea does the Mississippi River flow?;Gulf of Mexico;Hudson Bay;Bering Sea;Labrador Sea;1
# Britannica, Rocky Mountains: the mountain system of western North America, from New Mexico to British Columbia and Alaska
Which mountains run through the west of the United States and Canada?;Appalachian Mountains;Rocky Mountains;Andes;Alps;2
# Britannica, Appalachian Mountains: the mountain system of eastern North America
Which mountains run through the east of the United States?;Andes;Rocky Mountains;Appalachian Mountains;Sierra Madre;3
# Britannica, Rio Grande: it forms the border between Texas (United States) and Mexico; the Colorado River also forms a short stretch of the border (Arizona), so it is not offered
Which river forms part of the border between the United States and Mexico?;Ohio River;Hudson River;Missouri River;Rio Grande;4
# US National Park Service, Statue of Liberty National Monument: on Liberty Island in New York Harbor
In which city is the Statue of Liberty?;New York;Boston;Chicago;Miami;1
# Britannica, CN Tower: a tower in Toronto, Ontario, Canada
In which city is the CN Tower?;Vancouver;Toronto;Montreal;Chicago;2
# UNESCO World Heritage List, Pre-Hispanic City of Chichen-Itza (Mexico, Yucatán)
In which country are the Maya ruins of Chichen Itza?;Canada;Cuba;Mexico;United States;3
# US National Park Service, Yellowstone National Park: the geyser Old Faithful
In which national park is the geyser Old Faithful?;Grand Canyon;Everglades;Yosemite;Yellowstone;4
# Britannica, Mojave Desert: a desert of the south-western United States (California, Nevada, Arizona, Utah)
Which desert lies in the south-west of the United States?;Mojave Desert;Sahara Desert;Gobi Desert;Atacama Desert;1
# Britannica, Yukon River: it rises in British Columbia, flows through the Yukon and Alaska into the Bering Sea
Which river flows through the Yukon and Alaska?;Hudson River;Yukon River;Rio Grande;Ohio River;2
# Britannica, Hudson Bay: an inland sea of north-eastern Canada
Which large bay lies in the north of Canada?;Chesapeake Bay;Bay of Biscay;Hudson Bay;Bay of Bengal;3
# Britannica, St. Lawrence River: it flows from Lake Ontario to the Gulf of St. Lawrence on the Atlantic Ocean
Which river flows from the Great Lakes to the Atlantic Ocean?;Mississippi River;Colorado River;Rio Grande;St. Lawrence River;4
# Britannica, Yucatán Peninsula: the peninsula of south-eastern Mexico where Cancun lies
On which peninsula of Mexico does the city of Cancun lie?;Yucatán;Baja California;Florida;Labrador;1
# US National Park Service, Mount Rushmore National Memorial, in the Black Hills of South Dakota
In which state of the United States is Mount Rushmore?;Texas;South Dakota;Florida;Alaska;2
# US National Park Service, Golden Gate National Recreation Area: the Golden Gate Bridge joins San Francisco to Marin County
In which city is the Golden Gate Bridge?;Los Angeles;Seattle;San Francisco;New York;3
# Britannica, Hawaii: the state of the United States made up of a chain of islands in the Pacific Ocean
Which state of the United States is made up only of islands?;Alaska;Florida;Maine;Hawaii;4
# Britannica, Canada-United States border: about 8,900 km, the longest border between two countries
The United States shares the longest border in the world with which country?;Canada;Mexico;Cuba;Greenland;1
# Britannica, Popocatépetl: a volcano about 70 km south-east of Mexico City
Which volcano stands near Mexico City?;Mount St. Helens;Popocatépetl;Mauna Loa;Mount Fuji;2
