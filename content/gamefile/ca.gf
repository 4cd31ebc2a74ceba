# Level 2, Central America and the Caribbean: hidden words, map places and the free-text
# questions F and G. The lines between "# generate" and "# end generate" are written by
# roam-facts from the fact tables (content/facts/README.md); the others are written by hand.

section 32 CAHiddenWords
# generate hidden central-america
# countries.tsv BLZ name
Belize,tzBeihlsu
# countries.tsv PAN name
Panama,abcdegmnP
# countries.tsv CUB name
Cuba,Cubagedml
# countries.tsv CUB capital
Havana,ikmlonavH
# countries.tsv HTI name
Haiti,Htmlonika
# countries.tsv BHS capital
Nassau,Nyutsrpia
# countries.tsv DMA capital
Roseau,Redcbaous
# Britannica, Maya (the people of Guatemala, Belize, Honduras and southern Mexico who built Tikal)
Maya,yhiklnoaM
# Britannica, Taino (the people of the Greater Antilles: Cuba, Hispaniola, Jamaica, Puerto Rico)
Taino,Toniaypsr
# Britannica, Lenca (an Indigenous people of Honduras and El Salvador)
Lenca,Lihonmcae
# Britannica, Pipil (an Indigenous people of El Salvador)
Pipil,ilyrsptuP
# Britannica, Carib (an Indigenous people of the Lesser Antilles and the coast of South America)
Carib,ysrutiabC
# UNESCO World Heritage List, Tikal National Park (Guatemala)
Tikal,likaypsrT
# Britannica, Lempa River (the longest river of El Salvador)
Lempa,Leamutpsr
# Britannica, Coco River (on the border of Honduras and Nicaragua)
Coco,Cytuprsoc
# Britannica, Arenal Volcano (Costa Rica)
Arenal,Arcagednl
# Britannica, Fuego (Volcán de Fuego, a volcano of Guatemala)
Fuego,odegabcuF
# Smithsonian Global Volcanism Program, Pacaya (Guatemala)
Pacaya,agedmPycb
# Britannica, Aruba (an island of the Caribbean Sea, part of the Kingdom of the Netherlands)
Aruba,Abaysrput
# Britannica, Tobago (the smaller island of Trinidad and Tobago)
Tobago,khiTgdbao
# Britannica, Nevis (the smaller island of Saint Kitts and Nevis)
Nevis,ieyuvpsrN
# end generate

section 52 CAMapPlaces
# generate map-cities central-america
# atlas places/central-america-area.tsv BLZ capital point (225, 149)
Belmopan,225,149
# atlas places/central-america-area.tsv GTM capital point (208, 173)
Guatemala City,208,173
# atlas places/central-america-area.tsv HND capital point (238, 180)
Tegucigalpa,238,180
# atlas places/central-america-area.tsv NIC capital point (245, 199)
Managua,245,199
# atlas places/central-america-area.tsv CRI capital point (265, 221)
San Jose,265,221
# atlas places/central-america-area.tsv PAN capital point (307, 230)
Panama City,307,230
# atlas places/central-america-area.tsv CUB capital point (285, 98)
Havana,285,98
# atlas places/central-america-area.tsv JAM capital point (333, 146)
Kingston,333,146
# atlas places/central-america-area.tsv HTI capital point (373, 141)
Port-au-Prince,373,141
# atlas places/central-america-area.tsv DOM capital point (394, 141)
Santo Domingo,394,141
# atlas places/central-america-area.tsv BHS capital point (324, 83)
Nassau,324,83
# atlas places/central-america-area.tsv TTO capital point (475, 212)
Port of Spain,475,212
# atlas places/central-america-area.tsv BRB capital point (489, 188)
Bridgetown,489,188
# atlas places/central-america-area.tsv ATG capital point (467, 151)
Saint John's,467,151
# atlas places/central-america-area.tsv DMA capital point (472, 168)
Roseau,472,168
# atlas places/central-america-area.tsv GRD capital point (471, 199)
Saint George's,471,199
# places.tsv city Santiago de Cuba (20.02, -75.82: Britannica, Santiago de Cuba) projected as the atlas projects central-america, on CUB at (342, 127)
Santiago de Cuba,342,127
# places.tsv city Camaguey (21.38, -77.92: Britannica, Camagüey) projected as the atlas projects central-america, on CUB at (323, 114)
Camaguey,323,114
# places.tsv city San Pedro Sula (15.50, -88.03: Britannica, San Pedro Sula) projected as the atlas projects central-america, on HND at (231, 166)
San Pedro Sula,231,166
# places.tsv city David (8.43, -82.43: Britannica, David (Panama)) projected as the atlas projects central-america, on PAN at (279, 235)
David,279,235
# end generate

section 62 CACapitals
# generate capital central-america
# countries.tsv BLZ capital "Belmopan" = countries-list BZ.capital = country-json "Belize"; wrong: capital of BHS, capital of LCA, capital of PAN
What is the capital of Belize?;Belmopan;Nassau;Castries;Panama City;1
# countries.tsv GTM capital "Guatemala City" = countries-list GT.capital; country-json "Guatemala" has "Ciudad de Guatemala" (local or older name; the two above agree); wrong: capital of CRI, capital of HTI, capital of PAN
What is the capital of Guatemala?;San Jose;Guatemala City;Port-au-Prince;Panama City;2
# countries.tsv SLV capital "San Salvador" = countries-list SV.capital = country-json "El Salvador"; wrong: capital of CUB, capital of TTO, capital of LCA
What is the capital of El Salvador?;Havana;Port of Spain;San Salvador;Castries;3
# countries.tsv HND capital "Tegucigalpa" = countries-list HN.capital = country-json "Honduras"; wrong: capital of BRB, capital of GTM, capital of CRI
What is the capital of Honduras?;Bridgetown;Guatemala City;San Jose;Tegucigalpa;4
# countries.tsv NIC capital "Managua" = countries-list NI.capital = country-json "Nicaragua"; wrong: capital of DOM, capital of LCA, capital of KNA
What is the capital of Nicaragua?;Managua;Santo Domingo;Castries;Basseterre;1
# countries.tsv CRI capital "San Jose" = countries-list CR.capital = country-json "Costa Rica"; wrong: capital of VCT, capital of ATG, capital of TTO
What is the capital of Costa Rica?;Kingstown;San Jose;Saint John's;Port of Spain;2
# countries.tsv PAN capital "Panama City" = countries-list PA.capital; country-json "Panama" has "Ciudad de Panamá" (local or older name; the two above agree); wrong: capital of BLZ, capital of KNA, capital of BHS
What is the capital of Panama?;Belmopan;Basseterre;Panama City;Nassau;3
# countries.tsv CUB capital "Havana" = countries-list CU.capital; country-json "Cuba" has "La Habana" (local or older name; the two above agree); wrong: capital of SLV, capital of DOM, capital of ATG
What is the capital of Cuba?;San Salvador;Santo Domingo;Saint John's;Havana;4
# countries.tsv JAM capital "Kingston" = countries-list JM.capital = country-json "Jamaica"; wrong: capital of CUB, capital of HND, capital of TTO
What is the capital of Jamaica?;Kingston;Havana;Tegucigalpa;Port of Spain;1
# countries.tsv HTI capital "Port-au-Prince" = countries-list HT.capital = country-json "Haiti"; wrong: capital of BRB, capital of SLV, capital of BLZ
What is the capital of Haiti?;Bridgetown;Port-au-Prince;San Salvador;Belmopan;2
# countries.tsv DOM capital "Santo Domingo" = countries-list DO.capital; country-json "Dominican Republic" has "Santo Domingo de Guzm" (local or older name; the two above agree); wrong: capital of PAN, capital of BHS, capital of HND
What is the capital of the Dominican Republic?;Panama City;Nassau;Santo Domingo;Tegucigalpa;3
# countries.tsv BHS capital "Nassau" = countries-list BS.capital = country-json "Bahamas"; wrong: capital of CRI, capital of BLZ, capital of NIC
What is the capital of the Bahamas?;San Jose;Belmopan;Managua;Nassau;4
# countries.tsv TTO capital "Port of Spain" = countries-list TT.capital = country-json "Trinidad and Tobago"; wrong: capital of CRI, capital of NIC, capital of ATG
What is the capital of Trinidad and Tobago?;Port of Spain;San Jose;Managua;Saint John's;1
# countries.tsv BRB capital "Bridgetown" = countries-list BB.capital = country-json "Barbados"; wrong: capital of GTM, capital of DMA, capital of CRI
What is the capital of Barbados?;Guatemala City;Bridgetown;Roseau;San Jose;2
# countries.tsv KNA capital "Basseterre" = countries-list KN.capital = country-json "Saint Kitts and Nevis"; wrong: capital of BHS, capital of GRD, capital of GTM
What is the capital of Saint Kitts and Nevis?;Nassau;Saint George's;Basseterre;Guatemala City;3
# countries.tsv ATG capital "Saint John's" = countries-list AG.capital = country-json "Antigua and Barbuda"; wrong: capital of LCA, capital of KNA, capital of CUB
What is the capital of Antigua and Barbuda?;Castries;Basseterre;Havana;Saint John's;4
# countries.tsv DMA capital "Roseau" = countries-list DM.capital = country-json "Dominica"; wrong: capital of HTI, capital of BRB, capital of NIC
What is the capital of Dominica?;Roseau;Port-au-Prince;Bridgetown;Managua;1
# countries.tsv LCA capital "Castries" = countries-list LC.capital = country-json "Saint Lucia"; wrong: capital of BLZ, capital of TTO, capital of NIC
What is the capital of Saint Lucia?;Belmopan;Castries;Port of Spain;Managua;2
# countries.tsv VCT capital "Kingstown" = countries-list VC.capital = country-json "Saint Vincent and the Grenadines"; wrong: capital of BRB, capital of ATG, capital of PAN
What is the capital of Saint Vincent?;Bridgetown;Saint John's;Kingstown;Panama City;3
# countries.tsv GRD capital "Saint George's"; countries-list GD.capital "St. George's": "St." is short for "Saint"; the same town = country-json "Grenada"; wrong: capital of VCT, capital of BLZ, capital of CUB
What is the capital of Grenada?;Kingstown;Belmopan;Havana;Saint George's;4
# end generate
# generate capital-of central-america
# countries.tsv BLZ capital "Belmopan" = countries-list BZ.capital = country-json "Belize"; wrong: capital of BHS, capital of GRD, capital of NIC
Belmopan is the capital of ...;Belize;Bahamas;Grenada;Nicaragua;1
# countries.tsv SLV capital "San Salvador" = countries-list SV.capital = country-json "El Salvador"; wrong: capital of NIC, capital of KNA, capital of DOM
San Salvador is the capital of ...;Nicaragua;El Salvador;Saint Kitts and Nevis;Dominican Republic;2
# countries.tsv HND capital "Tegucigalpa" = countries-list HN.capital = country-json "Honduras"; wrong: capital of SLV, capital of GRD, capital of DMA
Tegucigalpa is the capital of ...;El Salvador;Grenada;Honduras;Dominica;3
# countries.tsv NIC capital "Managua" = countries-list NI.capital = country-json "Nicaragua"; wrong: capital of BRB, capital of VCT, capital of TTO
Managua is the capital of ...;Barbados;Saint Vincent;Trinidad and Tobago;Nicaragua;4
# countries.tsv CRI capital "San Jose" = countries-list CR.capital = country-json "Costa Rica"; wrong: capital of VCT, capital of JAM, capital of KNA
San Jose is the capital of ...;Costa Rica;Saint Vincent;Jamaica;Saint Kitts and Nevis;1
# countries.tsv CUB capital "Havana" = countries-list CU.capital; country-json "Cuba" has "La Habana" (local or older name; the two above agree); wrong: capital of SLV, capital of KNA, capital of VCT
Havana is the capital of ...;El Salvador;Cuba;Saint Kitts and Nevis;Saint Vincent;2
# countries.tsv JAM capital "Kingston" = countries-list JM.capital = country-json "Jamaica"; wrong: capital of HND, capital of BLZ, capital of SLV
Kingston is the capital of ...;Honduras;Belize;Jamaica;El Salvador;3
# countries.tsv HTI capital "Port-au-Prince" = countries-list HT.capital = country-json "Haiti"; wrong: capital of GRD, capital of JAM, capital of NIC
Port-au-Prince is the capital of ...;Grenada;Jamaica;Nicaragua;Haiti;4
# countries.tsv DOM capital "Santo Domingo" = countries-list DO.capital; country-json "Dominican Republic" has "Santo Domingo de Guzm" (local or older name; the two above agree); wrong: capital of SLV, capital of HND, capital of GTM
Santo Domingo is the capital of ...;Dominican Republic;El Salvador;Honduras;Guatemala;1
# countries.tsv BHS capital "Nassau" = countries-list BS.capital = country-json "Bahamas"; wrong: capital of PAN, capital of BRB, capital of JAM
Nassau is the capital of ...;Panama;Bahamas;Barbados;Jamaica;2
# countries.tsv TTO capital "Port of Spain" = countries-list TT.capital = country-json "Trinidad and Tobago"; wrong: capital of VCT, capital of NIC, capital of BLZ
Port of Spain is the capital of ...;Saint Vincent;Nicaragua;Trinidad and Tobago;Belize;3
# countries.tsv BRB capital "Bridgetown" = countries-list BB.capital = country-json "Barbados"; wrong: capital of VCT, capital of DOM, capital of NIC
Bridgetown is the capital of ...;Saint Vincent;Dominican Republic;Nicaragua;Barbados;4
# countries.tsv KNA capital "Basseterre" = countries-list KN.capital = country-json "Saint Kitts and Nevis"; wrong: capital of ATG, capital of VCT, capital of BHS
Basseterre is the capital of ...;Saint Kitts and Nevis;Antigua and Barbuda;Saint Vincent;Bahamas;1
# countries.tsv ATG capital "Saint John's" = countries-list AG.capital = country-json "Antigua and Barbuda"; wrong: capital of KNA, capital of PAN, capital of CRI
Saint John's is the capital of ...;Saint Kitts and Nevis;Antigua and Barbuda;Panama;Costa Rica;2
# countries.tsv DMA capital "Roseau" = countries-list DM.capital = country-json "Dominica"; wrong: capital of HTI, capital of BRB, capital of BHS
Roseau is the capital of ...;Haiti;Barbados;Dominica;Bahamas;3
# countries.tsv LCA capital "Castries" = countries-list LC.capital = country-json "Saint Lucia"; wrong: capital of VCT, capital of HTI, capital of DMA
Castries is the capital of ...;Saint Vincent;Haiti;Dominica;Saint Lucia;4
# countries.tsv VCT capital "Kingstown" = countries-list VC.capital = country-json "Saint Vincent and the Grenadines"; wrong: capital of KNA, capital of SLV, capital of BLZ
Kingstown is the capital of ...;Saint Vincent;Saint Kitts and Nevis;El Salvador;Belize;1
# countries.tsv GRD capital "Saint George's"; countries-list GD.capital "St. George's": "St." is short for "Saint"; the same town = country-json "Grenada"; wrong: capital of CUB, capital of NIC, capital of BRB
Saint George's is the capital of ...;Cuba;Grenada;Nicaragua;Barbados;2
# end generate
# generate city-in central-america
# places.tsv Santiago de Cuba in CUB (Britannica, Santiago de Cuba; on CUB on the atlas map); wrong: a country of central-america, a country of central-america, a country of central-america
In which country is the city of Santiago de Cuba?;Dominica;El Salvador;Cuba;Nicaragua;3
# places.tsv Camaguey in CUB (Britannica, Camagüey; on CUB on the atlas map); wrong: a country of central-america, a country of central-america, a country of central-america
In which country is the city of Camaguey?;El Salvador;Belize;Trinidad and Tobago;Cuba;4
# places.tsv Montego Bay in JAM (Britannica, Montego Bay; on JAM on the atlas map); wrong: a country of central-america, a country of central-america, a country of central-america
In which country is the city of Montego Bay?;Jamaica;Antigua and Barbuda;Trinidad and Tobago;Bahamas;1
# places.tsv San Pedro Sula in HND (Britannica, San Pedro Sula; on HND on the atlas map); wrong: a country of central-america, a country of central-america, a country of central-america
In which country is the city of San Pedro Sula?;Trinidad and Tobago;Honduras;Nicaragua;Grenada;2
# places.tsv Cap-Haitien in HTI (Britannica, Cap-Haïtien; on HTI on the atlas map); wrong: a country of central-america, a country of central-america, a country of central-america
In which country is the city of Cap-Haitien?;Dominica;Antigua and Barbuda;Haiti;Belize;3
# places.tsv Santiago de los Caballeros in DOM (Britannica, Santiago (Dominican Republic); on DOM on the atlas map); wrong: a country of central-america, a country of central-america, a country of central-america
In which country is the city of Santiago de los Caballeros?;Cuba;Haiti;Barbados;Dominican Republic;4
# places.tsv David in PAN (Britannica, David (Panama); on PAN on the atlas map); wrong: a country of central-america, a country of central-america, a country of central-america
In which country is the city of David?;Panama;El Salvador;Grenada;Trinidad and Tobago;1
# end generate

section 72 CANature
# Britannica, Panama Canal: a waterway across the Isthmus of Panama joining the Atlantic (Caribbean Sea) and the Pacific Ocean
Which canal joins the Atlantic and the Pacific Ocean across Central America?;Panama Canal;Suez Canal;Erie Canal;Kiel Canal;1
# Britannica, Cuba: the largest island of the West Indies
Which is the largest island of the Caribbean Sea?;Jamaica;Cuba;Barbados;Grenada;2
# Britannica, Hispaniola: the island shared by Haiti and the Dominican Republic
Which country shares the island of Hispaniola with Haiti?;Cuba;Jamaica;Dominican Republic;Bahamas;3
# Britannica, Great Blue Hole: a round sinkhole in Lighthouse Reef, off the coast of Belize
In which country is the Great Blue Hole, a huge round sinkhole in a coral reef?;Guatemala;El Salvador;Honduras;Belize;4
# Britannica, Lake Nicaragua: the largest lake of Central America
Which is the largest lake of Central America?;Lake Nicaragua;Lake Titicaca;Lake Superior;Lake Victoria;1
# Smithsonian Global Volcanism Program, Arenal (Costa Rica)
In which country is the volcano Arenal?;Cuba;Costa Rica;Jamaica;Belize;2
# UNESCO World Heritage List, Tikal National Park (Guatemala)
In which country are the Maya ruins of Tikal?;Cuba;Panama;Guatemala;Bahamas;3
# Britannica, Blue Mountains (Jamaica): the mountains of eastern Jamaica, known for their coffee
In which island country are the Blue Mountains, known for their coffee?;Cuba;Barbados;Haiti;Jamaica;4
# generate currency central-america
# countries-list BZ.currency BZD = currencies.min.json "Belize Dollar"; country-json "Belize" currency_name "Belize Dollar"; wrong: USD of SLV, PAB of PAN, NIO of NIC
Which money is used in Belize?;Belize Dollar;US Dollar;Panamanian Balboa;Nicaraguan Córdoba;1
# countries-list GT.currency GTQ = currencies.min.json "Guatemalan Quetzal"; country-json "Guatemala" currency_name "Guatemalan Quetzal"; wrong: TTD of TTO, PAB of PAN, CRC of CRI
Which money is used in Guatemala?;Trinidad & Tobago Dollar;Guatemalan Quetzal;Panamanian Balboa;Costa Rican Colón;2
# countries-list SV.currency USD = currencies.min.json "US Dollar"; country-json "El Salvador" currency_name "El Salvador Colon"; US Dollar kept: El Salvador adopted the US dollar in 2001; country-json 2.3.0 gives the colon, which the dollar replaced; wrong: GTQ of GTM, XCD of KNA, HNL of HND
Which money is used in El Salvador?;Guatemalan Quetzal;East Caribbean Dollar;US Dollar;Honduran Lempira;3
# countries-list HN.currency HNL = currencies.min.json "Honduran Lempira"; country-json "Honduras" currency_name "Honduran Lempira"; wrong: GTQ of GTM, HTG of HTI, DOP of DOM
Which money is used in Honduras?;Guatemalan Quetzal;Haitian Gourde;Dominican Peso;Honduran Lempira;4
# countries-list NI.currency NIO = currencies.min.json "Nicaraguan Córdoba"; country-json "Nicaragua" currency_name "Nicaraguan Cordoba Oro"; wrong: HTG of HTI, HNL of HND, CRC of CRI
Which money is used in Nicaragua?;Nicaraguan Córdoba;Haitian Gourde;Honduran Lempira;Costa Rican Colón;1
# countries-list CR.currency CRC = currencies.min.json "Costa Rican Colón"; country-json "Costa Rica" currency_name "Costa Rican Colon"; wrong: PAB of PAN, GTQ of GTM, HTG of HTI
Which money is used in Costa Rica?;Panamanian Balboa;Costa Rican Colón;Guatemalan Quetzal;Haitian Gourde;2
# countries-list PA.currency PAB = currencies.min.json "Panamanian Balboa"; country-json "Panama" currency_name "Panamanian Balboa"; wrong: BBD of BRB, HTG of HTI, JMD of JAM
Which money is used in Panama?;Barbadian Dollar;Haitian Gourde;Panamanian Balboa;Jamaican Dollar;3
# countries-list JM.currency JMD = currencies.min.json "Jamaican Dollar"; country-json "Jamaica" currency_name "Jamaican Dollar"; wrong: BZD of BLZ, XCD of KNA, BSD of BHS
Which money is used in Jamaica?;Belize Dollar;East Caribbean Dollar;Bahamian Dollar;Jamaican Dollar;4
# countries-list HT.currency HTG = currencies.min.json "Haitian Gourde"; country-json "Haiti" currency_name "Haitian Gourde"; wrong: BZD of BLZ, XCD of KNA, DOP of DOM
Which money is used in Haiti?;Haitian Gourde;Belize Dollar;East Caribbean Dollar;Dominican Peso;1
# countries-list DO.currency DOP = currencies.min.json "Dominican Peso"; country-json "Dominican Republic" currency_name "Dominican Peso"; wrong: HTG of HTI, BZD of BLZ, BBD of BRB
Which money is used in the Dominican Republic?;Haitian Gourde;Dominican Peso;Belize Dollar;Barbadian Dollar;2
# countries-list BS.currency BSD = currencies.min.json "Bahamian Dollar"; country-json "Bahamas" currency_name "Bahamian Dollar"; wrong: NIO of NIC, XCD of KNA, GTQ of GTM
Which money is used in the Bahamas?;Nicaraguan Córdoba;East Caribbean Dollar;Bahamian Dollar;Guatemalan Quetzal;3
# countries-list TT.currency TTD = currencies.min.json "Trinidad & Tobago Dollar"; country-json "Trinidad and Tobago" currency_name "Trinidad and Tobago Dollar"; wrong: XCD of KNA, HNL of HND, USD of SLV
Which money is used in Trinidad and Tobago?;East Caribbean Dollar;Honduran Lempira;US Dollar;Trinidad & Tobago Dollar;4
# countries-list BB.currency BBD = currencies.min.json "Barbadian Dollar"; country-json "Barbados" currency_name "Barbados Dollar"; wrong: USD of SLV, HTG of HTI, BSD of BHS
Which money is used in Barbados?;Barbadian Dollar;US Dollar;Haitian Gourde;Bahamian Dollar;1
# countries-list KN.currency XCD = currencies.min.json "East Caribbean Dollar"; country-json "Saint Kitts and Nevis" currency_name "East Caribbean Dollar"; wrong: HNL of HND, BBD of BRB, DOP of DOM
Which money is used in Saint Kitts and Nevis?;Honduran Lempira;East Caribbean Dollar;Barbadian Dollar;Dominican Peso;2
# countries-list AG.currency XCD = currencies.min.json "East Caribbean Dollar"; country-json "Antigua and Barbuda" currency_name "East Caribbean Dollar"; wrong: TTD of TTO, HTG of HTI, BBD of BRB
Which money is used in Antigua and Barbuda?;Trinidad & Tobago Dollar;Haitian Gourde;East Caribbean Dollar;Barbadian Dollar;3
# countries-list DM.currency XCD = currencies.min.json "East Caribbean Dollar"; country-json "Dominica" currency_name "East Caribbean Dollar"; wrong: PAB of PAN, GTQ of GTM, BBD of BRB
Which money is used in Dominica?;Panamanian Balboa;Guatemalan Quetzal;Barbadian Dollar;East Caribbean Dollar;4
# countries-list LC.currency XCD = currencies.min.json "East Caribbean Dollar"; country-json "Saint Lucia" currency_name "East Caribbean Dollar"; wrong: NIO of NIC, BBD of BRB, BZD of BLZ
Which money is used in Saint Lucia?;East Caribbean Dollar;Nicaraguan Córdoba;Barbadian Dollar;Belize Dollar;1
# countries-list VC.currency XCD = currencies.min.json "East Caribbean Dollar"; country-json "Saint Vincent and the Grenadines" currency_name "East Caribbean Dollar"; wrong: GTQ of GTM, BBD of BRB, TTD of TTO
Which money is used in Saint Vincent?;Guatemalan Quetzal;East Caribbean Dollar;Barbadian Dollar;Trinidad & Tobago Dollar;2
# countries-list GD.currency XCD = currencies.min.json "East Caribbean Dollar"; country-json "Grenada" currency_name "East Carribean Dollar"; wrong: HTG of HTI, GTQ of GTM, BSD of BHS
Which money is used in Grenada?;Haitian Gourde;Guatemalan Quetzal;East Caribbean Dollar;Bahamian Dollar;3
# end generate
